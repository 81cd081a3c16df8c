// Opens the window, the sound device and the saves, makes the services and starts the first scene.
#include <cstdlib>
#include <exception>

#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "engine/data/templates.h"
#include "engine/main_loop.h"
#include "engine/render/sprite_atlas.h"
#include "engine/save/save_data.h"
#include "platform/device.h"
#include "platform/folders.h"
#include "platform/log.h"
#include "platform/mixer.h"
#include "scenes/components.h"

namespace {

void Play() {
    Device::ReleaseLargeBlocksWhenFreed();
    MainLoop loop("Daskor");
    const Mixer mixer;
    Runtime runtime(
        {.assetFolders = {Folders::Binary() + "assets"}, .saveFolder = Folders::Preferences("daskor")});
    SaveData::Open();
    loop.SetIcon(*RequireSprite("ui/window_icon"));

    RegisterScenesComponents();
    Instantiate(Templates::Get("services"));
    const Task<> firstScene = Scenes::Get().Load("scene_main");
    // A load that is over before the first frame has failed, and there would be nothing to show.
    if (firstScene.IsOver()) firstScene.Result();
    loop.Run(runtime);
}

}  // namespace

int main() {
    try {
        Play();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
