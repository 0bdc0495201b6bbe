#include "application_setup.h"
#include "tform1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    prepareQtEnvironment();
    QApplication application(argc, argv);
    setUpApplication(application);

    TForm1 window;
    window.show();
    return QApplication::exec();
}
