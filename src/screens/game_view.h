/*
 * Declares the HUD view, whose state is mostly held by the scene objects it refers to. OnInit sets
 * the first layout and remembers the settings button's height; other code then switches panels and
 * fills in texts through the public setters.
 */
#pragma once

#include <string>

#include "engine/graphics/texture.h"
#include "foundation/core/base_view.h"

class IHyperCasualPreferencesManager;
class Image;
class UiRect;
class UiText;

/// The HUD's level caption, career labels and settings button.
class GameView final : public Tamvel::Core::BaseView {
public:
    Ref<UiText> _levelText;
    Ref<SceneObject> _skipItPanel;
    Ref<SceneObject> _levelPanel;
    Ref<SceneObject> _careerPanel;
    Ref<SceneObject> _informerPanel;
    Ref<UiText> _leagueText;
    Ref<UiText> _teamText;
    Ref<UiText> _teamLeagueInformerText;
    Ref<Image> teamImage;
    Ref<UiRect> _settingsButtonTransform;

    /// The anchored height of the settings button when it stands in the career panel's place.
    static constexpr float SettingsButtonUpY = 80;

    void Inject(Injector& inject) override;
    void OnInit() override;
    // Reads the saved level index anew, so a further call brings the caption up to date.
    void InitializeLevelIndex();

    void SetCareerPanelStatus(bool value);
    void SetLevelPanelStatus(bool value);
    void SetSkipItPanelStatus(bool value);
    void SetInformerPanelStatus(bool value);
    void PutSettingsButtonUp();
    // Needs OnInit to have run, as the remembered height is 0 until then.
    void PutSettingsButtonDown();

    void SetLeagueNameText(const std::string& leagueName);
    void SetTeamNameAndImage(const std::string& teamName, SpritePtr image);
    void SetTeamInformerText(const std::string& teamName, const std::string& leagueName);

private:
    void PutSettingsButtonAt(float y);

    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    float _initialYPos = 0;
};
