// A module for the loader's test: its root object is named after the place it was built for
// (QNTARO_PROBE_PLACE), so that the test sees which copy the loader took.
#include <QObject>

class ProbeModule : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "io.github.quintaro.ProbeModule")

public:
    ProbeModule() { setObjectName(QStringLiteral(QNTARO_PROBE_PLACE)); }
};

#include "ProbeModule.moc"
