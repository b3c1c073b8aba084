// Starting another program with file names as the file system's bytes.
#include "platform/desktop.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using namespace tavro;

TEST(Launch, ANameThatIsNoUtf8ReachesTheProgramAsItsBytes)
{
    QTemporaryDir dir;
    const std::string out = dir.path().toStdString() + "/out";
    const std::string odd = dir.path().toStdString() + "/\xff\xfe\xe9.txt";
    setLauncher({}); // a real start, not the tests' stand-in
    ASSERT_TRUE(launchDetached(std::string("/bin/sh"), {"-c", "printf %s \"$1\" > \"$2\"", "sh", odd, out}));
    std::string got;
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired() && got != odd; QThread::msleep(20)) {
        std::ifstream in(out, std::ios::binary);
        got.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_EQ(got, odd);
    // A program that is not there is reported, not taken for started.
    EXPECT_FALSE(launchDetached(std::string("/nonexistent/\xff"), {odd}));
}
