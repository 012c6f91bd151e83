/*
 * Gathers the installers of the process-wide services in one place, so that a single Install of
 * this class binds configuration, scenes, threads, saved preferences, vibration, debugging,
 * logging, analytics and advertising. It binds nothing itself: each installer named here decides
 * which interface its service answers to, and a service left out of the list goes unbound by this
 * class.
 */
#include "foundation/composition/project_installer.h"

#include "foundation/debug/debug_manager.h"
#include "foundation/debug/log_manager.h"
#include "foundation/saves/preferences_manager.h"
#include "foundation/startup/config_manager.h"
#include "foundation/startup/scene_manager.h"
#include "foundation/threading/thread_manager.h"
#include "services/advertising/ad_manager.h"
#include "services/analytics/analytics_managers.h"
#include "services/haptics/vibration_manager.h"

void ProjectInstaller::InstallBindings(DiContainer& container) {
    container.Install<ConfigManagerInstaller>();
    container.Install<SceneManagerInstaller>();
    container.Install<ThreadManagerInstaller>();
    container.Install<Tamvel::Game::PreferencesManagerInstaller>();
    container.Install<Tamvel::Game::VibrationManagerInstaller>();
    container.Install<DebugManagerInstaller>();
    container.Install<LogManagerInstaller>();
    container.Install<Tamvel::Game::AnalyticsManagerInstaller>();
    container.Install<AdManagerInstaller>();
}
