// How long the class view takes from a result's arrival to its window
// painted again, as the class grows to 200 results, on a 1920 x 1080 screen
// at the program's zoom (offscreen, so painting is done by the processor as
// on a projector's machine without a compositor's help).
#include "classroom/class_view.h"
#include "figures.h"

#include <QApplication>

#include <chrono>
#include <numbers>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int ClassSize = 200;

ClassResultMessage resultOf(std::uint64_t id, float halfLife, double uncertainty)
{
    ClassResultMessage result;
    result.code = ClassCode{{'K', '7', 'Q', 'X'}};
    result.id = id;
    result.isotope = 0;
    result.fitB = static_cast<float>(-std::numbers::ln2 / halfLife);
    result.halfLife = static_cast<float>(-std::numbers::ln2 / result.fitB);
    result.uncertainty = uncertainty;
    result.intervals = 22;
    result.fitA = 45;
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1.40625");
    QApplication application(argc, argv);
    ClassView view(ClassCode{{'K', '7', 'Q', 'X'}}, [](const QString&) { return true; });
    view.resize(1365, 768);
    view.show();
    QCoreApplication::processEvents();

    // Half-lives scattered as a class's are, about 153 s with 4 s either way.
    std::mt19937 draw(12);
    std::normal_distribution<double> halfLife(153, 4);
    std::uniform_real_distribution<double> uncertainty(3, 5);
    std::vector<double> upTo50, upTo200;
    for (std::uint64_t id = 1; id <= ClassSize; ++id) {
        const auto result = resultOf(id, static_cast<float>(halfLife(draw)), uncertainty(draw));
        const auto began = Clock::now();
        view.addResult(result);
        view.repaint();
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
        (id <= 50 ? upTo50 : upTo200).push_back(milliseconds);
    }
    printFigure("result to painted window, results 1-50, median", median(upTo50), "ms", "(a frame: 16.7 ms)");
    printFigure("result to painted window, results 51-200, median", median(upTo200), "ms", "(a frame: 16.7 ms)");
    printFigure("result to painted window, results 51-200, 95 %", quantile(upTo200, 0.95), "ms",
                "(a frame: 16.7 ms)");
    printFigure("result to painted window, results 51-200, slowest", quantile(upTo200, 1), "ms",
                "(a frame: 16.7 ms)");
    return 0;
}
