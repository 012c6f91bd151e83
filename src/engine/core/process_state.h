#pragma once

#include <cstddef>
#include <memory>
#include <vector>

/// Owns everything that is "process-wide". The application holds one, so that a game can be started, ended and
/// started again in one process and find nothing left over.
class ProcessState {
public:
    ProcessState();
    /// Destroys what it holds, the youngest first.
    ~ProcessState();
    ProcessState(const ProcessState&) = delete;
    ProcessState& operator=(const ProcessState&) = delete;

    /// Throws when no application is running.
    static ProcessState& Current();

    template <class T>
    T& Get() {
        static const std::size_t index = NextIndex();
        if (index >= _byIndex.size() || !_byIndex[index]) Adopt(index, std::make_shared<T>());
        return *static_cast<T*>(_byIndex[index]);
    }

private:
    static std::size_t NextIndex();
    void Adopt(std::size_t index, std::shared_ptr<void> value);

    std::vector<void*> _byIndex;
    std::vector<std::shared_ptr<void>> _byAge;
};

/// The running application's one `T`, made on first use. This is what stands in for a mutable static.
template <class T>
T& ProcessWide() {
    return ProcessState::Current().Get<T>();
}
