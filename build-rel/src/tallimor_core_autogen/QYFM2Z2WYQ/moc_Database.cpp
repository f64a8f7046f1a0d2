/****************************************************************************
** Meta object code from reading C++ file 'Database.h'
**
** Created by: The Qt Meta Object Compiler version 68 (Qt 6.4.2)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/data/Database.h"
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'Database.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 68
#error "This file was generated using the moc from 6.4.2. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

#ifndef Q_CONSTINIT
#define Q_CONSTINIT
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
namespace {
// Keeps the offset table and the texts in one block, so a text can be found by its distance from
// the start of the struct. The 14 numbers are seven pairs of offset and length; each array has one
// more char than its text, for the closing null.
struct qt_meta_stringdata_Database_t {
    uint offsetsAndSizes[14];
    char stringdata0[9];
    char stringdata1[17];
    char stringdata2[1];
    char stringdata3[8];
    char stringdata4[5];
    char stringdata5[15];
    char stringdata6[6];
};
// ofs counts from the first text, so the size of the table before it is added: with 4-byte uints
// that is 56, and "migrationApplied" at 9 is stored as 65 with length 16.
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_Database_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_Database_t qt_meta_stringdata_Database = {
    {
        QT_MOC_LITERAL(0, 8),  // "Database"
        QT_MOC_LITERAL(9, 16),  // "migrationApplied"
        QT_MOC_LITERAL(26, 0),  // ""
        QT_MOC_LITERAL(27, 7),  // "version"
        QT_MOC_LITERAL(35, 4),  // "name"
        QT_MOC_LITERAL(40, 14),  // "migrationError"
        QT_MOC_LITERAL(55, 5)   // "error"
    },
    "Database",
    "migrationApplied",
    "",
    "version",
    "name",
    "migrationError",
    "error"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// The numbers are positions in this array or in the string table. The header fills 0 to 13, so the
// methods start at 14; two rows of six put the parameters at 26, and five numbers for the first
// signal put those of the second at 31. Names 1 and 5 are the two signals, and 3, 4 and 6 their
// parameter names.
Q_CONSTINIT static const uint qt_meta_data_Database[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       2,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       2,       // signalCount

 // signals: name, argc, parameters, tag, flags, initial metatype offsets
       1,    2,   26,    2, 0x06,    1 /* Public */,
       5,    2,   31,    2, 0x06,    4 /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::Int, QMetaType::QString,    3,    4,
    QMetaType::Void, QMetaType::Int, QMetaType::QString,    3,    6,

       0        // eod
};

// The order of the types below must agree with the metatype offsets in qt_meta_data_Database:
// Database is 0, the first signal's return type and arguments start at 1, the second's at 4.
Q_CONSTINIT const QMetaObject Database::staticMetaObject = { {
    QMetaObject::SuperData::link<QObject::staticMetaObject>(),
    qt_meta_stringdata_Database.offsetsAndSizes,
    qt_meta_data_Database,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_Database_t,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<Database, std::true_type>,
        // method 'migrationApplied'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<int, std::false_type>,
        QtPrivate::TypeAndForceComplete<const QString &, std::false_type>,
        // method 'migrationError'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<int, std::false_type>,
        QtPrivate::TypeAndForceComplete<const QString &, std::false_type>
    >,
    nullptr
} };

// Answers two requests: emit the signal with a given local number, or find the number that belongs
// to a signal's member pointer.
void Database::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<Database *>(_o);
        (void)_t;
        switch (_id) {
        // _a[0] is the place for a return value, unused by a void signal, so the arguments start
        // at _a[1]. Each entry is the address of a value of exactly the type it is cast to.
        case 0: _t->migrationApplied((*reinterpret_cast< std::add_pointer_t<int>>(_a[1])),(*reinterpret_cast< std::add_pointer_t<QString>>(_a[2]))); break;
        case 1: _t->migrationError((*reinterpret_cast< std::add_pointer_t<int>>(_a[1])),(*reinterpret_cast< std::add_pointer_t<QString>>(_a[2]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // Here _a[0] receives the number and _a[1] points to the member pointer sought. Without a
        // match the result is left as the caller set it.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (Database::*)(int , const QString & );
            // Both signals have the same signature, so only the pointer's value tells them apart.
            if (_t _q_method = &Database::migrationApplied; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (Database::*)(int , const QString & );
            if (_t _q_method = &Database::migrationError; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 1;
                return;
            }
        }
    }
}

const QMetaObject *Database::metaObject() const
{
    // A dynamic meta object installed on this instance takes precedence over the static one.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *Database::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    // Compares the class name as text; another name goes on to QObject, so asking for "QObject"
    // also succeeds.
    if (!strcmp(_clname, qt_meta_stringdata_Database.stringdata0))
        return static_cast<void*>(this);
    return QObject::qt_metacast(_clname);
}

int Database::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The base class takes its own ids first and returns the rest counted from 0; a negative
    // result means the call is already dealt with.
    _id = QObject::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 2)
            qt_static_metacall(this, _c, _id, _a);
        // Takes off this class's two methods, so a subclass can go on counting: 1 is
        // migrationError and becomes -1, while 2 becomes 0, the subclass's first.
        _id -= 2;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 2)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 2;
    }
    return _id;
}

// SIGNAL 0
void Database::migrationApplied(int _t1, const QString & _t2)
{
    // The null first entry stands for the void return. The others point to this call's own
    // parameters, so they hold only until activate() returns.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void Database::migrationError(int _t1, const QString & _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    // The 1 is the local signal number and must match the row order in qt_meta_data_Database and
    // the cases in qt_static_metacall.
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
