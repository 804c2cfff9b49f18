/*
 * Defines the one shared list pointer, which starts out null.
 */
#include "ads/ConstantSdk.hpp"

namespace game {

std::shared_ptr<const std::vector<MoreAppObject>> ConstantSdk::listMoreApp;

}  // namespace game
