#pragma once

class ICharacterProgressDataProvider {
public:
    virtual ~ICharacterProgressDataProvider() = default;
    /// The character levels gained during this run.
    [[nodiscard]] virtual int LevelUpCountInRunner() const = 0;
};
