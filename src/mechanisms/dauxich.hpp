#pragma once
// A chain head. Resting on a support tagged "pos" holds the level's chains
// still; when the head loses contact with such a support the chains start
// moving (xich::len true), and when it touches one again they stop. Solid
// contacts only: trigger overlaps are ignored.

#include "platform/core/Component.hpp"

namespace game {

class dauxich : public ef::Component {
 public:
  /// Touching a "pos" object stops the chains.
  void onContactBegin(const ef::Collision& c) override;
  /// Leaving a "pos" object sets the chains moving.
  void onContactEnd(const ef::Collision& c) override;
};

}  // namespace game
