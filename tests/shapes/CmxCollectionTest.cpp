/*
 * Writes CMX files to the path that CollectDataFromCMX reads, then compares the number of shapes
 * and the messages shown for an absent, a sound and a damaged file.
 */
#include "shapes/CmxFile.h"
#include "shapes/ShapesClass.h"
#include "support/GuiTest.h"

namespace kelo {
namespace {

using CmxCollection = GuiTest;
using Texts = std::vector<std::string>;

TEST_F(CmxCollection, TakesWhatTheTemporaryFileHoldsAndReportsDamage) {
    const auto collect = [] {
        TKeloShapes shapes;
        const Texts messages = MessagesOf([&] { shapes.CollectDataFromCMX(); });
        return std::pair(shapes.ShapeCount(), messages);
    };
    EXPECT_EQ(collect(), std::pair(0, Texts{})) << "no file";

    CmxFile file;
    file.Pages = {file.Square(100) + file.Square(200)};
    PutFile(R"(c:\Kelo\temp\temp.cmx)", file.Bytes());
    EXPECT_EQ(collect(), std::pair(2, Texts{}));

    // The jump leads back to the page's first command, so following it would never end. The square
    // read before it is kept.
    file.Pages = {file.Square(100) + file.Jump(CmxFile::kFirstCommand) + file.Square(200)};
    PutFile(R"(c:\Kelo\temp\temp.cmx)", file.Bytes());
    EXPECT_EQ(collect(), std::pair(1, Texts{"Error loading CMX file: Check file format"}));
}

}  // namespace
}  // namespace kelo
