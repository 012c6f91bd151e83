#pragma once

#include "engine/core/process_state.h"
#include "engine/core/ref.h"

/// What the debug console shows and edits. Its two actions reach nobody until a `Listener` is set.
class DebugConsoleOptions {
public:
    class IListener {
    public:
        virtual ~IListener() = default;

        virtual void OnLoadLevelClicked(int levelIndex) = 0;
        virtual void OnResetLevelClicked() = 0;
    };

    // The range within which the console edits `CurrentLevelIndex`.
    static constexpr int LowestLevel = 1;
    static constexpr int HighestLevel = 250;

    static DebugConsoleOptions& Current() { return ProcessWide<DebugConsoleOptions>(); }

    Ref<IListener> Listener;
    bool IsShowingFPSEnabled = false;
    int CurrentLevelIndex = 0;

    void LoadLevel() const {
        if (Listener) Listener->OnLoadLevelClicked(CurrentLevelIndex);
    }

    void ResetLevel() {
        CurrentLevelIndex = LowestLevel;
        if (Listener) Listener->OnResetLevelClicked();
    }
};
