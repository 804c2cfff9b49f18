#include "app/EngineSetup.hpp"

#include "platform/Engine.hpp"
#include "platform/Paths.hpp"
#include "platform/SceneFile.hpp"

namespace ef {

bool prepareEngine(Engine& engine) {
  // A scene of the build list that no code adds loads from scenes/NAME.tmj.
  engine.scenes().setFinder(sceneFileFinder(assetDir() / "scenes"));
  return engine.scenes().loadBuildList(assetDir() / "scenes" / "build.json");
}

}  // namespace ef
