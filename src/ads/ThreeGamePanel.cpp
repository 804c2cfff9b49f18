/*
 * Walks the pictures and the provider's games side by side, starting an icon fetch and adding a
 * click for each pair. Icons may arrive after setUp has returned, so the callbacks hold their own
 * references and copies instead of relying on the list or on local variables.
 */
#include "ads/ThreeGamePanel.hpp"

#include "ads/ConstantSdk.hpp"
#include "ads/ShowcasePicture.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/downloads/OpenUrl.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

namespace game {

void ThreeGamePanel::setUp(const ef::Ref<ef::Image> (&pictures)[3]) {
  const std::shared_ptr<const std::vector<MoreAppObject>> list = ConstantSdk::listMoreApp;
  if (!list || list->empty()) return;
  for (std::size_t k = 0; k < 3 && k < list->size(); ++k) {
    ef::Image* picture = pictures[k].get();
    // An unset picture skips its game as well; the following games keep their own places.
    if (!picture) continue;
    const MoreAppObject& game = (*list)[k];
    // DisplayMoregame: the picture changes once its download has come.
    ef::Ref<ef::Image> target = pictures[k];
    fetchShowcasePicture(picture->engine(), game.icon, [target](const std::string& sprite) {
      // The image may be gone when the icon comes, so the reference is resolved only now.
      if (ef::Image* img = target.get()) img->sprite = sprite;
      ef::Log::write("Lay dc data anh");
    });
    if (ef::Button* button = picture->object().getComponent<ef::Button>())
      button->addOnClick([url = game.url] { ef::openStorePage(url); });
  }
}

}  // namespace game
