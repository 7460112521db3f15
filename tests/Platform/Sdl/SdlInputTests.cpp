/*
 * Feeds hand-made SDL events through ForwardInput and checks the pointer state after a step. The
 * window has twice as many pixels as points, so mouse and finger positions need different
 * conversions.
 */
#include <SDL2/SDL_events.h>

#include "Engine/Ui/Input.h"
#include "Platform/Sdl/SdlInput.h"
#include "Support/EngineTest.h"

using namespace engine;

using SdlInput = support::EngineTest;

TEST_F(SdlInput, AFingerAndTheLeftButtonPressTheSamePixelOfADenseScreen) {
    ui::Input& input = Single<ui::Input>();
    const auto send = [&](const SDL_Event& event) {
        platform::ForwardInput(event, {.points = {500, 1000}, .pixels = {1000, 2000}}, input);
        Step();
    };
    const auto mouse = [](Uint32 type, Uint8 button) {
        return SDL_Event{.button = {.type = type, .button = button, .x = 125, .y = 100}};
    };
    const auto finger = [](Uint32 type) {
        // The finger's id needs more than 32 bits.
        return SDL_Event{.tfinger = {.type = type, .fingerId = 0x7'0000'0003, .x = 0.25f, .y = 0.1f}};
    };

    send(mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
    EXPECT_FALSE(input.IsPointerDown());

    for (const auto& [down, up] :
         {std::pair(mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)),
          std::pair(finger(SDL_FINGERDOWN), finger(SDL_FINGERUP))}) {
        // Moves the pointer to the corner first, so the position must come from the press itself.
        send(SDL_Event{.motion = {.type = SDL_MOUSEMOTION}});
        send(down);
        EXPECT_TRUE(input.IsPointerDown());
        // 125 points x 2 and 0.25 x 1000 both give 250. Both heights are 200 from the top, which
        // is 2000 - 200 = 1800 from the bottom.
        EXPECT_LT(glm::distance(input.PointerPosition(), {250, 1800}), 2);
        send(up);
        EXPECT_FALSE(input.IsPointerDown());
    }
}
