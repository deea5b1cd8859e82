#pragma once
// A control of a form gets its form name as its object name, which the language file finds it by.

#include <QObject>
#include <QString>

template <typename T>
T* named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}
