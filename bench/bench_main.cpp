// The benchmarks on a generated shop:
//   kavrol_bench [--data=FILE] [--scale=F] [Google Benchmark flags]
// FILE defaults to bench-data/Kavrol.db in the current folder and is made at the scale F (default 1)
// when it does not exist.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

#include "BenchData.h"
#include "core/Public_Dec.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QString path = QStringLiteral("bench-data/Kavrol.db");
    double scale = 1.0;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--data=", 7) == 0)
            path = QString::fromLocal8Bit(argv[i] + 7);
        else if (std::strncmp(argv[i], "--scale=", 8) == 0)
            scale = std::atof(argv[i] + 8);
        else
            rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    QApplication app(restCount, rest.data());
    benchmark::Initialize(&restCount, rest.data());
    try {
        QDir().mkpath(QFileInfo(path).absolutePath());
        kavrol::bench::openBenchData(path, scale);
    } catch (const kavrol::RuntimeError& e) {
        std::fprintf(stderr, "%s\n", e.description().toLocal8Bit().constData());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kavrol::gConnection.Close();
    return 0;
}
