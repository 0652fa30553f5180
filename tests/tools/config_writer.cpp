// Writes 配置.ini keys in an endless loop until it is killed: key k<j> of section 轮 gets round r for
// r = j, j + 10, j + 20, ... so a reader can tell a value that was ever written from a damaged one.
#include "config/config_file.h"
#include "platform/recording_os.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    platform::RecordingOs os;
    os.folder = QString::fromLocal8Bit(argv[1]);
    std::puts("ready");
    std::fflush(stdout);
    for (long r = 10;; ++r)
        config::写配置项(QStringLiteral("轮"), QStringLiteral("k%1").arg(r % 10), QString::number(r));
}
