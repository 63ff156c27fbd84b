#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The project file as well-formed XML, for measuring a general-purpose XML
// parser on the same content: every unquoted attribute value gets quotes and
// the four top-level elements get one root element around them. Quoted values
// are already escaped the XML way by the writer.
QByteArray ToWellFormedXml(QByteArrayView project);
