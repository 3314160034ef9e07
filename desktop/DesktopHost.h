#pragma once

#include "desktop/Options.h"
#include "engine/Host.h"
#include "engine/audio/MixerOutput.h"

namespace desktop {

/// Folders and language as the system gives them. There is no activity, so host calls only log.
class DesktopHost final : public engine::Host {
public:
    /// Throws if the resources are not where the build or the installation puts them.
    explicit DesktopHost(const Options& options);

    std::string resourceDirectory() const override { return resourceDirectory_; }
    std::string writableDirectory() const override { return writableDirectory_; }
    engine::AudioOutput& audioOutput() override { return mixer_; }
    std::string languageCode() const override;

private:
    std::string resourceDirectory_;
    std::string writableDirectory_;
    engine::MixerOutput mixer_;
};

} // namespace desktop
