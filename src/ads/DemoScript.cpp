/*
 * Hands the three button pictures to ThreeGamePanel::setUp at start and afterwards only watches
 * for the Escape key. Opening a page does not depend on that setup: OnClickMoregame passes its
 * address straight to openStorePage.
 */
#include "ads/DemoScript.hpp"

#include "ads/ThreeGamePanel.hpp"
#include "menus/openUrl.hpp"
#include "platform/ComponentRegistry.hpp"
#include "platform/Image.hpp"
#include "platform/Engine.hpp"
#include "platform/Input.hpp"

namespace game {

void DemoScript::start() { ThreeGamePanel::setUp({btn_mg1, btn_mg2, btn_mg3}); }

void DemoScript::update() {
  if (engine().input().keyDown(ef::Key::Escape)) engine().quit();
}

void DemoScript::OnClickMoregame(const std::string& url) { openStorePage(url); }

EF_REGISTER_COMPONENT(DemoScript) {
  c.setting("btn_mg1", &DemoScript::btn_mg1);
  c.setting("btn_mg2", &DemoScript::btn_mg2);
  c.setting("btn_mg3", &DemoScript::btn_mg3);
}

}  // namespace game
