#include "app/EngineSetup.hpp"

#include "platform/Engine.hpp"
#include "platform/Paths.hpp"

namespace ef {

bool prepareEngine(Engine& engine) {
  return engine.scenes().loadBuildList(assetDir() / "scenes" / "build.json");
}

}  // namespace ef
