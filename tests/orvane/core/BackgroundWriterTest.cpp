/*
 * Posts small byte arrays to a background writer, waits for it, and reads the files back; Wait has
 * to come before a read, since a post may not have reached the disk yet.
 */
#include <gtest/gtest.h>

#include "orvane/core/AtomicFile.h"
#include "orvane/core/BackgroundWriter.h"
#include "orvane/core/TempDevice.h"

namespace Orvane {
namespace {

TEST(BackgroundWriter, EachFileGetsItsLatestWriteAndSyncWritesWin) {
  testing::TempDeviceScope scope;
  const std::string a = (scope.Folder() / "a").string(), b = (scope.Folder() / "b").string();
  {
    BackgroundWriter writer;
    writer.Post(a, Bytes{1});
    writer.Post(b, Bytes{2});
    writer.Post(a, Bytes{3});
    writer.Wait();
    EXPECT_EQ(files::ReadOrCreate(a), Bytes{3});
    EXPECT_EQ(files::ReadOrCreate(b), Bytes{2});

    writer.Post(a, Bytes{4});
    // Whether {4} is still pending or already written, {5} must be the final content.
    writer.WriteNow(a, Bytes{5});
    writer.Wait();
    EXPECT_EQ(files::ReadOrCreate(a), Bytes{5});
    EXPECT_EQ(writer.TakeFailure(), std::nullopt);

    writer.Post(b, Bytes{6});
  }  // the destructor finishes what is pending
  EXPECT_EQ(files::ReadOrCreate(b), Bytes{6});
}

TEST(BackgroundWriter, ReportsAFailedWriteOnce) {
  testing::TempDeviceScope scope;
  BackgroundWriter writer;
  // The folder "missing" does not exist, so the write fails, and TakeFailure hands that over once.
  writer.Post((scope.Folder() / "missing" / "file").string(), Bytes{1});
  writer.Wait();
  EXPECT_TRUE(writer.TakeFailure());
  EXPECT_EQ(writer.TakeFailure(), std::nullopt);
}

}  // namespace
}  // namespace Orvane
