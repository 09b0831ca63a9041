// The fuzz targets' shared check and registry.
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>

// A function-local static is built on first use, so registrations made by other files' static
// objects find it ready whatever order they run in.
std::vector<FuzzTarget>& FuzzTargets() {
    static std::vector<FuzzTarget> targets;
    return targets;
}

void FuzzFailure(const char* condition, const char* file, int line) {
#ifdef ZINDREL_LIBFUZZER
    std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", condition, file, line);
    std::abort();
#else
    throw FuzzInvariantBroken{condition, file, line};
#endif
}

// pack is built from data.Path(), which works because data is declared before pack and is built
// first.
OneMissionPack::OneMissionPack(std::string_view mission) : pack(data.Path() / "MissionPack/Pack") {
    data.CopyFromData("Lang/English.zdl");
    data.Write("FileSystem/defaultfs.zdl", "--autoexec.bat\r\n+DOWNLOADS\r\n");
    data.Write("MissionPack/Pack/m1.zdl", mission);
}
