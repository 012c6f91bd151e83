/*
 * Loads the settings once and creates the providers, each bound to its interface. The journal is
 * bound under its own type, since the analytics and social providers have it injected.
 */
#include "sdk/local/local_sdks.h"

#include "engine/core/folders.h"
#include "engine/injection/container.h"
#include "sdk/local/local_advertising_sdk.h"
#include "sdk/local/local_analytics_sdk.h"
#include "sdk/local/local_social_sdk.h"

void InstallLocalSdks(DiContainer& project, const SdkScreens& screens) {
    const std::filesystem::path& folder = Folders::Current().data;
    const LocalSettings settings = LocalSettings::Load(folder);
    project.Create<EventJournal>(folder).As<EventJournal>();
    project.Create<LocalAdvertisingSdk>(screens, settings.adsAvailable).As<IAdvertisingSdk>();
    project.Create<LocalAnalyticsSdk>(screens, settings).As<IAnalyticsSdk>();
    project.Create<LocalSocialSdk>().As<ISocialSdk>();
}
