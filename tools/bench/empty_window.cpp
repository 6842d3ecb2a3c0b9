// An SDL window that shows nothing for a second, as the game's would: the baseline of the game's memory.

#include <fstream>
#include <iostream>
#include <string>

#include <SDL.h>

int main() {
    constexpr int WIDTH = 540;
    constexpr int HEIGHT = 960;
    constexpr int FRAMES = 60;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("empty", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, WIDTH, HEIGHT, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) return 1;
    for (int frame = 0; frame < FRAMES; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_Delay(1000 / FRAMES);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    // The kernel's own count of the child's peak may include its parent's memory from before the exec.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) std::cout << std::stol(line.substr(6)) << '\n';
    }
    return 0;
}
