#pragma once

class CareerPanelBase;
class SceneObject;
class TeamSelectionPopup;

/// The view goes under `canvas`, and the button that opens it under `startScreen`.
void BuildCareerView(SceneObject& canvas, SceneObject& startScreen);
TeamSelectionPopup& BuildTeamSelectionPopup(SceneObject& canvas);

// Each fills `page` with what its tab shows once unlocked. The view adds what all panels have in common.

CareerPanelBase& BuildTransferPanel(SceneObject& page);
CareerPanelBase& BuildTeamPanel(SceneObject& page);
CareerPanelBase& BuildManagerPanel(SceneObject& page);
