#pragma once
// The diamond counter of a level: how many diamonds of each colour are still in
// the level, their three counter texts, and whether each colour is complete.
// The diamonds register with it at level start and report each pickup; the
// doors read the complete flags. One counter per level, reached through textKC.
//
// Colours by diamond index: 0 blue (ice character), 1 red (fire character),
// 2 white (either). Any other index is neither counted nor taken.

#include <cstdint>

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace ef {
class Text;
}  // namespace ef

namespace game {

class KCtext : public ef::Component {
 public:
  /// The counter of the running level, set when its object is created; empty once it is gone.
  static ef::Ref<KCtext> textKC;

  /// True once every diamond of that colour has been taken. Cleared at level start,
  /// set only by a pickup (DestroyKimcuong), never cleared again in the level.
  bool blueOK = false;
  bool redOK = false;
  bool whiteOK = false;
  /// Level settings (0 in every level): the diamonds of each colour still in the level.
  std::int32_t kcBl = 0;
  std::int32_t kcWh = 0;
  std::int32_t kcRe = 0;
  /// Level settings: the overlay texts that show the three counts (" 3").
  ef::Ref<ef::Text> textBl, textWh, textRe;

  /// Stores this counter in textKC.
  void onCreate() override;
  /// Clears the three complete flags; the counts stay as they are.
  void start() override;

  /// Registers one diamond of colour `index`: its count goes up by one and its
  /// text shows the new count. Any other index changes nothing.
  void InitKc(int index);
  /// Records that a diamond of colour `index` was taken: its count goes down by
  /// one and its text shows it; then every colour whose count is 0 becomes complete.
  void DestroyKimcuong(int index);

 private:
  void show(int index);
};

}  // namespace game
