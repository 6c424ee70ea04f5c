#include "import/frmimport.h"

#include "app/core/application.h"

int main(int argc, char **argv)
{
    Ochronix::Application app(argc, argv);
    Ochronix::TfrmImport window;
    window.show();
    return app.exec();
}
