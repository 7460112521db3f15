/*
 * Runs a folder on the real disk inside a temporary directory. Relative and absolute paths must
 * name the same file, and a path that leads out of the folder must be refused for reading as well
 * as writing.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Errors.h"
#include "Platform/Storage/DiskDataFolder.h"
#include "Support/TempFolder.h"

namespace {

TEST(DiskDataFolder, WritesListsAndRemovesByEitherKindOfPath) {
    support::TempFolder temp;
    platform::DiskDataFolder folder(temp.Path() / "");
    const std::string reports = folder.Path() + "/reports";
    EXPECT_ANY_THROW(folder.List("reports"));

    folder.Write("reports/b.json", "a longer text");
    folder.Write(reports + "/b.json", "new");
    folder.Write("reports/a.json", "");
    folder.Write("reports/c.txt", "");
    // The listing gives full paths in name order, though b.json was written first, and leaves out
    // c.txt.
    EXPECT_EQ(folder.List("reports", ".json"), (std::vector{reports + "/a.json", reports + "/b.json"}));
    EXPECT_EQ(folder.Read("reports/b.json"), "new");

    folder.Remove("reports/b.json");
    // Removing a file that is already gone must not throw.
    folder.Remove("reports/b.json");
    EXPECT_EQ(folder.Read("reports/b.json"), std::nullopt);
}

TEST(DiskDataFolder, RefusesPathsThatLeadOutside) {
    support::TempFolder temp;
    platform::DiskDataFolder folder(temp.Path() / "data");
    // The last path begins with the folder's own text, as "data2/x" does beside "data", so
    // comparing bare prefixes would let it in.
    for (const std::string& path : {std::string("../x"), std::string("a/../../x"), folder.Path() + "2/x"}) {
        EXPECT_THROW(folder.Write(path, ""), engine::ArgumentError) << path;
        EXPECT_THROW(folder.Read(path), engine::ArgumentError) << path;
    }
}

}  // namespace
