#include <QApplication>

#include "FontWarmup.h"
#include "window/Unit1.h"

int main(int argc, char* argv[]) {
    rondelo::FontWarmup fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rondelo 2.0"));
    rondelo::TForm1 form;
    form.show();
    return app.exec();
}
