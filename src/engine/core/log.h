#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// Plain lines on standard error.
namespace Log {

void Info(std::string_view line);
/// Something outside the game went wrong (a damaged save, a full disk) and the game has dealt with it.
void Warning(std::string_view line);
/// A fault of the game or its content. Errors are counted, and any unexpected one fails a test or a playtest.
void Error(std::string_view line);

/// How many errors this process has logged.
int ErrorCount();

/// Collects the lines logged during its life, in place of printing them.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> infos, warnings, errors;

private:
    Capture* _outer;
};

}  // namespace Log

/// The type's name as written in the source.
std::string TypeName(const std::type_info& type);

/// Runs a callback; an exception ends it, is logged as an error, and goes no further.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}
