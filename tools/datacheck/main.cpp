// datacheck --data DIR: reads every table of DIR/Datas through the game's own row types and checks
// what the game needs of their contents, and that every sound has its phrase. Prints one line per
// problem, "<Table> row <n> field <Field>: <problem>" (rows counted from 0 in file order, "-" for
// the whole table), and exits 1 when there is any.
#include <cstdio>
#include <filesystem>
#include <string>

#include "CheckList.h"
#include "SoundPhraseCheck.h"
#include "Tables.h"

int main(int argc, char** argv) {
    using namespace Vexel::datacheck;
    std::filesystem::path data;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--data") data = argv[i + 1];
    if (data.empty()) {
        std::fprintf(stderr, "usage: datacheck --data DIR\n");
        return 2;
    }
    Problems problems;
    const Tables tables = Tables::Load(data / "Datas", problems);
    for (const Check& check : AllChecks()) {
        Report report(problems, check.table, check.field);
        try {
            check.run(tables, report);
        } catch (const Tables::Unavailable&) {
            // A table the check reads did not load; that is reported already.
        }
    }
    CheckSoundPhrases(data, tables, problems);
    for (const Problem& problem : problems) std::printf("%s\n", problem.Line().c_str());
    if (!problems.empty()) return 1;
    std::printf("datacheck: ok\n");
    return 0;
}
