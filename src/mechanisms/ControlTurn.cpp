#include "mechanisms/ControlTurn.hpp"

namespace game {

namespace {

struct IceHasTheTurn final : ControlTurn {
  bool fireHasControl() const override { return false; }
  bool twoPlayers() const override { return false; }
};

const IceHasTheTurn defaultTurn;
// Zero-initialised before any installer runs at static initialisation.
const ControlTurn* installed = nullptr;

}  // namespace

const ControlTurn& ControlTurn::current() { return installed ? *installed : defaultTurn; }

void ControlTurn::install(const ControlTurn* turn) { installed = turn; }

}  // namespace game
