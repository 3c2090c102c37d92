#include "HelpViewer.h"

namespace HelpViewer {
namespace {
QString& HelpFileName()
{
    static QString fileName;
    return fileName;
}
} // namespace

void SetHelpFile(const QString& fileName) { HelpFileName() = fileName; }
QString HelpFile() { return HelpFileName(); }
void Quit() {}

} // namespace HelpViewer
