/*
 * Hands the three button pictures to ThreeGamePanel at the start, then checks for Escape on each
 * update; a click handler passes its button's address on to the function that opens store pages.
 */
#include "ads/DemoScript.hpp"

#include "ads/ThreeGamePanel.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Input.hpp"
#include "platform/downloads/OpenUrl.hpp"
#include "platform/ui/Image.hpp"

namespace game {

void DemoScript::start() { ThreeGamePanel::setUp({btn_mg1, btn_mg2, btn_mg3}); }

void DemoScript::update() {
  if (engine().input().keyDown(ef::Key::Escape)) engine().quit();
}

void DemoScript::OnClickMoregame(const std::string& url) { ef::openStorePage(url); }

EF_REGISTER_COMPONENT(DemoScript) {
  c.setting("btn_mg1", &DemoScript::btn_mg1);
  c.setting("btn_mg2", &DemoScript::btn_mg2);
  c.setting("btn_mg3", &DemoScript::btn_mg3);
}

}  // namespace game
