// What the card's price dialogs share: closing hands the back key and the swipe back to the detail, and
// a refused payment shows its toast and keeps the dialog open.
#pragma once

#include <string>

class LobbyCardDetail_Left;
namespace engine {
class Object;
}  // namespace engine

namespace card_view {

void Show_Dialog(engine::Object* dialog);
void Close_Dialog(engine::Object* dialog, LobbyCardDetail_Left* detail);
void Toast_Text(int code);

}  // namespace card_view
