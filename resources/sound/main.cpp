// Writes the game's sounds: `soundgen effects <folder>` the eight effect WAVs,
// `soundgen music <name> <file.wav>` one music piece.
#include <cstdio>
#include <string>

#include "sound/Effects.h"
#include "sound/Music.h"

// Exits with 0 on success, 1 when a file cannot be written or no piece has the given name, and 2
// when the arguments fit no command.
int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "effects" && argc == 3) {
        for (const std::string& name : sound::effectNames()) {
            const std::string path = std::string(argv[2]) + "/" + name + ".wav";
            // The first failed write ends the run; effects written before it stay in the folder.
            if (!sound::writeWave(path, sound::renderEffect(name))) {
                std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
                return 1;
            }
        }
        return 0;
    }
    if (command == "music" && argc == 4) {
        for (const sound::TrackPlan& plan : sound::trackPlans()) {
            if (plan.name == argv[2]) {
                if (!sound::writeWave(argv[3], sound::renderTrack(plan))) {
                    std::fprintf(stderr, "soundgen: cannot write %s\n", argv[3]);
                    return 1;
                }
                return 0;
            }
        }
        std::fprintf(stderr, "soundgen: no piece named %s\n", argv[2]);
        return 1;
    }
    // Unlike the other two commands, this one does not check argc, so extra arguments are ignored.
    if (command == "list") {
        for (const sound::TrackPlan& plan : sound::trackPlans()) {
            std::printf("%s\n", plan.name.c_str());
        }
        return 0;
    }
    std::fprintf(stderr,
                 "usage: soundgen effects <folder> | soundgen music <name> <file.wav> | list\n");
    return 2;
}
