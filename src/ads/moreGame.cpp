/*
 * Hands the three button pictures, in order, to ThreeGamePanel::setUp, which does the pairing;
 * OnClickMoregame works apart from that and just opens the address it is given.
 */
#include "ads/moreGame.hpp"

#include "ads/ThreeGamePanel.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/downloads/OpenUrl.hpp"
#include "platform/ui/Image.hpp"

namespace game {

void moreGame::start() { ThreeGamePanel::setUp({btn_mg1, btn_mg2, btn_mg3}); }

void moreGame::OnClickMoregame(const std::string& url) { ef::openStorePage(url); }

EF_REGISTER_COMPONENT(moreGame) {
  c.setting("btn_mg1", &moreGame::btn_mg1);
  c.setting("btn_mg2", &moreGame::btn_mg2);
  c.setting("btn_mg3", &moreGame::btn_mg3);
}

}  // namespace game
