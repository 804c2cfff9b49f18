#include "mechanisms/KCtext.hpp"

#include <string>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/Text.hpp"

namespace game {

ef::Ref<KCtext> KCtext::textKC;

void KCtext::onCreate() { textKC = ef::Ref<KCtext>(this); }

void KCtext::start() {
  blueOK = false;
  redOK = false;
  whiteOK = false;
}

void KCtext::InitKc(int index) {
  switch (index) {
    case 0: ++kcBl; break;
    case 1: ++kcRe; break;
    case 2: ++kcWh; break;
    default: return;
  }
  show(index);
}

void KCtext::DestroyKimcuong(int index) {
  switch (index) {
    case 0:
      --kcBl;
      show(index);
      break;
    case 1:
      --kcRe;
      show(index);
      break;
    case 2:
      --kcWh;
      show(index);
      break;
    default: break;
  }
  // A colour without any diamond in the level completes here too, at the first
  // pickup of any colour.
  if (kcBl == 0) blueOK = true;
  if (kcRe == 0) redOK = true;
  if (kcWh == 0) whiteOK = true;
}

// Writes the count of colour `index` into its text: a space, then the count.
void KCtext::show(int index) {
  ef::Text* text = nullptr;
  std::int32_t count = 0;
  switch (index) {
    case 0:
      text = textBl.get();
      count = kcBl;
      break;
    case 1:
      text = textRe.get();
      count = kcRe;
      break;
    case 2:
      text = textWh.get();
      count = kcWh;
      break;
    default: return;
  }
  if (text) text->setText(" " + std::to_string(count));
}

EF_REGISTER_COMPONENT(KCtext) {
  c.setting("kcBl", &KCtext::kcBl);
  c.setting("kcWh", &KCtext::kcWh);
  c.setting("kcRe", &KCtext::kcRe);
  c.setting("textBl", &KCtext::textBl);
  c.setting("textWh", &KCtext::textWh);
  c.setting("textRe", &KCtext::textRe);
}

}  // namespace game
