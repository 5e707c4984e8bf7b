// Which picture of the graphics screen a terminal can show, from what it answered to the
// front end's questions at the start (device attributes, the kitty graphics query), what
// chafa's terminal database knows of it from the environment (iTerm2 answers neither),
// its type, and the user's choice in VORNA_TERMINAL_PICTURE.
#pragma once

#include <string>

#include "platform/terminal/terminal_input.h"
#include "platform/terminal/terminal_screen.h"

namespace vorna {

// What the front end asks the terminal at the start: whether it takes kitty images
// (a query that changes nothing) and whether it can report the mouse in pixels (mode
// 1016), neither asked of the linux console, which would print part of them; its cells'
// pixel size, the largest sixel image it shows, and its device attributes, which every
// terminal answers, and last, so that their answer ends the wait.
inline constexpr char kKittyQuestion[] = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
inline constexpr char kPixelMouseQuestion[] = "\x1b[?1016$p";
inline constexpr char kSizeAndAttributeQuestions[] = "\x1b[16t\x1b[?2;1S\x1b[c";
// How long the front end waits for the answers, in milliseconds.
inline constexpr int kAnswerWait = 500;

struct TerminalTraits {
  TerminalAnswers answers;
  bool iterm2Images = false;  // chafa's database says the terminal shows iTerm2 images
  std::string type;           // TERM
  std::string choice;         // VORNA_TERMINAL_PICTURE: sixel, kitty, iterm2, braille, blocks
};

// The picture to use. An image needs the terminal to answer that it takes one (or the
// user's choice); the linux console's font has no Braille, so it gets half blocks.
PictureKind ChoosePicture(const TerminalTraits& traits);

// Whether chafa's database, from the environment, knows the terminal to show iTerm2
// images.
bool ChafaKnowsIterm2Images();

}  // namespace vorna
