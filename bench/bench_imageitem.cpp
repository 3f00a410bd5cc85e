// A brightness change on a photo of 6000 x 4000 shown at 800 x 600 redraws
// it (scaled, grey, brightness, contrast): it must cost at most 1.5 times
// scaling the photo to 800 x 600 alone, so the adjustments work on the
// shown size, never on the full picture.
#include "quickitems/image/ImageItem.h"

#include "common/BenchmarkMain.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

const QByteArray &largePhoto()
{
    static const QByteArray bytes = [] {
        QImage image(6000, 4000, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 6000, 4000);
        gradient.setColorAt(0, QColor(20, 80, 160));
        gradient.setColorAt(1, QColor(230, 190, 40));
        painter.fillRect(image.rect(), gradient);
        painter.end();
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", 85);
        return encoded;
    }();
    return bytes;
}

} // namespace

static void brightnessChange(benchmark::State &state)
{
    ImageItem item;
    item.setUsePredefinedSize(false);
    item.setImageSource(largePhoto());
    item.setGrayscale(true);
    item.setContrast(40);
    int brightness = 0;
    for (auto _ : state) {
        brightness = brightness == 30 ? 31 : 30;
        item.setBrightness(brightness);
        benchmark::DoNotOptimize(item.image().constBits());
    }
    if (item.image().size() != QSize(800, 533))
        state.SkipWithError("the photo is not shown at 800 x 533");
}
BENCHMARK(brightnessChange)->Unit(benchmark::kMillisecond);

static void scaledAlone(benchmark::State &state)
{
    const QImage photo = QImage::fromData(largePhoto());
    for (auto _ : state) {
        const QImage shown = photo.scaled(QSize(800, 600), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(shown.constBits());
    }
}
BENCHMARK(scaledAlone)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // A painted item needs the GUI application (fonts, image plugins).
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Gui);
}
