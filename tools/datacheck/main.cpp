// datacheck --data DIR [--art DIR]: reads every table of DIR/Datas through the game's own row types
// and checks what the game needs of their contents and that every sound has its phrase, then builds
// every scene and template through the game's own loader, and checks that every picture the content
// refers to can be drawn (a file, or an art-table entry whose emoji the art set of --art has, by
// default the one scripts/art fetches; without the set its names go unchecked). Prints one line per
// problem, "<Table> row <n> field <Field>: <problem>" (rows counted from 0 in file order, "-" for
// the whole table; for pictures the file that names them) or "<file>: object '<path>': <problem>",
// and exits 1 when there is any.
#include <cstdio>
#include <filesystem>
#include <string>

#include "CheckList.h"
#include "PictureCheck.h"
#include "SceneFiles.h"
#include "SoundPhraseCheck.h"
#include "Tables.h"
#include "platform/render/EmojiSet.h"

int main(int argc, char** argv) {
    using namespace Vexel::datacheck;
    std::filesystem::path data;
    std::filesystem::path art = platform::EmojiSet::DefaultFolder();
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--data") data = argv[i + 1];
        if (std::string(argv[i]) == "--art") art = argv[i + 1];
    }
    if (data.empty()) {
        std::fprintf(stderr, "usage: datacheck --data DIR [--art DIR]\n");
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
    CheckPictures(data, art, problems);
    if (!platform::EmojiSet::Open(art)) {
        std::fprintf(stderr, "datacheck: no emoji art set in %s; the art table's emoji names are not checked\n",
                     art.string().c_str());
    }
    CheckSceneFiles(data, problems);
    for (const Problem& problem : problems) std::printf("%s\n", problem.Line().c_str());
    if (!problems.empty()) return 1;
    std::printf("datacheck: ok\n");
    return 0;
}
