/*
 * Runs Qt's event loop over one empty, fixed-size titled window.
 */
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Rondelo 2.0");
    window.setFixedSize(654, 575);
    window.show();
    return app.exec();
}
