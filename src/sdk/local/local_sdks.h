#pragma once

class DiContainer;
struct SdkScreens;

/// Binds the three outside services to providers that need no network. A build for a store binds real ones instead.
void InstallLocalSdks(DiContainer& project, const SdkScreens& screens);
