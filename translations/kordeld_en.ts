<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>ключ --language без значения: ru или en</source>
        <translation>the option --language needs a value: ru or en</translation>
    </message>
    <message>
        <source>неизвестный язык %1: ru или en</source>
        <translation>unknown language %1: ru or en</translation>
    </message>
    <message>
        <source>неизвестный ключ %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>можно открыть только один файл вала</source>
        <translation>only one shaft file can be opened</translation>
    </message>
    <message>
        <source>Использование: kordeld [КЛЮЧ] [ФАЙЛ]
Расчет деформаций ступенчатых валов под нагрузкой.

Без файла программа начинает с демовала 1; с файлом вала (*.val) или описанием
вала (*.json) открывает его после запуска, как команда &quot;Открыть&quot;.

  --language ru|en  язык программы в этот раз: русский или английский (иначе
                    язык, выбранный в меню &quot;Настройки&quot;, по умолчанию русский)
  -h, --help        показать эту справку и выйти
  -v, --version     показать версию и выйти

Расчет без окна: kordeld-calc --help. Справка по программе: меню &quot;Справка&quot; (F1).
</source>
        <translation>Usage: kordeld [OPTION] [FILE]
Calculation of the deformations of stepped shafts under load.

Without a file the program starts with sample shaft 1; a shaft file (*.val) or a shaft
description (*.json) it opens after the start, as the command &quot;Open&quot; does.

  --language ru|en  the program&apos;s language this time: Russian or English (otherwise
                    the language chosen in the menu &quot;Settings&quot;, by default Russian)
  -h, --help        show this help and exit
  -v, --version     show the version and exit

Calculation without a window: kordeld-calc --help. The program&apos;s help: menu &quot;Help&quot; (F1).
</translation>
    </message>
    <message>
        <source>Подробнее: kordeld --help</source>
        <translation>For more, see: kordeld --help</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>
Папка не существует. Проверьте путь.</source>
        <translation>
The folder does not exist. Check the path.</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Не хватает памяти: команда не выполнена</source>
        <translation>Out of memory: the command was not carried out</translation>
    </message>
    <message>
        <source>Внутренняя ошибка программы: команда не выполнена</source>
        <translation>Internal error of the program: the command was not carried out</translation>
    </message>
</context>
<context>
    <name>ElementKinds</name>
    <message>
        <source> Длинна, мм</source>
        <translation> Length, mm</translation>
    </message>
    <message>
        <source>     D1, мм</source>
        <translation>     D1, mm</translation>
    </message>
    <message>
        <source>     D2, мм</source>
        <translation>     D2, mm</translation>
    </message>
    <message>
        <source>     Z, мм</source>
        <translation>     Z, mm</translation>
    </message>
    <message>
        <source>      Z, мм</source>
        <translation>      Z, mm</translation>
    </message>
    <message>
        <source>Величина, Н</source>
        <translation>Value, N</translation>
    </message>
    <message>
        <source>       Z, мм</source>
        <translation>       Z, mm</translation>
    </message>
    <message>
        <source>  Плоскоть</source>
        <translation>  Plane</translation>
    </message>
    <message>
        <source>Величина, Нмм</source>
        <translation>Value, N·mm</translation>
    </message>
    <message>
        <source>Величина, Н·мм</source>
        <translation>Value, N·mm</translation>
    </message>
    <message>
        <source>Z, мм</source>
        <translation>Z, mm</translation>
    </message>
    <message>
        <source>Жесткость, Н/мм</source>
        <translation>Stiffness, N/mm</translation>
    </message>
    <message>
        <source>Длина, мм</source>
        <translation>Length, mm</translation>
    </message>
    <message>
        <source>q1, Н/мм</source>
        <translation>q1, N/mm</translation>
    </message>
    <message>
        <source>q2, Н/мм</source>
        <translation>q2, N/mm</translation>
    </message>
    <message>
        <source>Плоскость</source>
        <translation>Plane</translation>
    </message>
    <message>
        <source>Масса, кг</source>
        <translation>Mass, kg</translation>
    </message>
    <message>
        <source>Цилиндры/Конусы</source>
        <translation>Cylinders/Cones</translation>
    </message>
    <message>
        <source>добавление цилиндра/конуса</source>
        <translation>adding a cylinder/cone</translation>
    </message>
    <message>
        <source>вставку цилиндра/конуса</source>
        <translation>inserting a cylinder/cone</translation>
    </message>
    <message>
        <source>удаление цилиндра/конуса</source>
        <translation>deleting a cylinder/cone</translation>
    </message>
    <message>
        <source>Отверстия</source>
        <translation>Bores</translation>
    </message>
    <message>
        <source>добавление отверстия</source>
        <translation>adding a bore</translation>
    </message>
    <message>
        <source>вставку отверстия</source>
        <translation>inserting a bore</translation>
    </message>
    <message>
        <source>удаление отверстия</source>
        <translation>deleting a bore</translation>
    </message>
    <message>
        <source>Опоры</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>добавление опоры</source>
        <translation>adding a support</translation>
    </message>
    <message>
        <source>вставку опоры</source>
        <translation>inserting a support</translation>
    </message>
    <message>
        <source>удаление опоры</source>
        <translation>deleting a support</translation>
    </message>
    <message>
        <source>Силы</source>
        <translation>Forces</translation>
    </message>
    <message>
        <source>добавление силы</source>
        <translation>adding a force</translation>
    </message>
    <message>
        <source>вставку силы</source>
        <translation>inserting a force</translation>
    </message>
    <message>
        <source>удаление силы</source>
        <translation>deleting a force</translation>
    </message>
    <message>
        <source>Изгибающие моменты</source>
        <translation>Bending moments</translation>
    </message>
    <message>
        <source>добавление момента</source>
        <translation>adding a bending moment</translation>
    </message>
    <message>
        <source>вставку момента</source>
        <translation>inserting a bending moment</translation>
    </message>
    <message>
        <source>удаление момента</source>
        <translation>deleting a bending moment</translation>
    </message>
    <message>
        <source>Крутящие моменты</source>
        <translation>Torques</translation>
    </message>
    <message>
        <source>добавление крутящего момента</source>
        <translation>adding a torque</translation>
    </message>
    <message>
        <source>вставку крутящего момента</source>
        <translation>inserting a torque</translation>
    </message>
    <message>
        <source>удаление крутящего момента</source>
        <translation>deleting a torque</translation>
    </message>
    <message>
        <source>Осевые силы</source>
        <translation>Axial forces</translation>
    </message>
    <message>
        <source>добавление осевой силы</source>
        <translation>adding an axial force</translation>
    </message>
    <message>
        <source>вставку осевой силы</source>
        <translation>inserting an axial force</translation>
    </message>
    <message>
        <source>удаление осевой силы</source>
        <translation>deleting an axial force</translation>
    </message>
    <message>
        <source>Промежуточные опоры</source>
        <translation>Intermediate supports</translation>
    </message>
    <message>
        <source>добавление промежуточной опоры</source>
        <translation>adding an intermediate support</translation>
    </message>
    <message>
        <source>вставку промежуточной опоры</source>
        <translation>inserting an intermediate support</translation>
    </message>
    <message>
        <source>удаление промежуточной опоры</source>
        <translation>deleting an intermediate support</translation>
    </message>
    <message>
        <source>Распределенные нагрузки</source>
        <translation>Distributed loads</translation>
    </message>
    <message>
        <source>добавление распределенной нагрузки</source>
        <translation>adding a distributed load</translation>
    </message>
    <message>
        <source>вставку распределенной нагрузки</source>
        <translation>inserting a distributed load</translation>
    </message>
    <message>
        <source>удаление распределенной нагрузки</source>
        <translation>deleting a distributed load</translation>
    </message>
    <message>
        <source>Массы</source>
        <translation>Masses</translation>
    </message>
    <message>
        <source>добавление массы</source>
        <translation>adding a mass</translation>
    </message>
    <message>
        <source>вставку массы</source>
        <translation>inserting a mass</translation>
    </message>
    <message>
        <source>удаление массы</source>
        <translation>deleting a mass</translation>
    </message>
    <message>
        <source>удаление всех элементов</source>
        <translation>deleting all elements</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>r, мм</source>
        <translation>r, mm</translation>
    </message>
    <message>
        <source>t, мм</source>
        <translation>t, mm</translation>
    </message>
    <message>
        <source>Концентраторы напряжений</source>
        <translation>Stress concentrators</translation>
    </message>
    <message>
        <source>добавление концентратора напряжений</source>
        <translation>adding a stress concentrator</translation>
    </message>
    <message>
        <source>вставку концентратора напряжений</source>
        <translation>inserting a stress concentrator</translation>
    </message>
    <message>
        <source>удаление концентратора напряжений</source>
        <translation>deleting a stress concentrator</translation>
    </message>
    <message>
        <source>жесткая</source>
        <translation>rigid</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Гор-ая</source>
        <translation>Hor.</translation>
    </message>
    <message>
        <source>Вер-ая</source>
        <translation>Vert.</translation>
    </message>
    <message>
        <source>Геометрическая схема:</source>
        <translation>Geometry:</translation>
    </message>
    <message>
        <source>%1  %2 мм  %3 мм  %4 мм</source>
        <translation>%1  %2 mm  %3 mm  %4 mm</translation>
    </message>
    <message>
        <source>Нагрузки:</source>
        <translation>Loads:</translation>
    </message>
    <message>
        <source>Силы:</source>
        <translation>Forces:</translation>
    </message>
    <message>
        <source>N   Знач.     Z     Пл-ть</source>
        <translation>N   Value     Z     Plane</translation>
    </message>
    <message>
        <source>%1  %2 Н  %3 мм  %4</source>
        <translation>%1  %2 N  %3 mm  %4</translation>
    </message>
    <message>
        <source>Моменты:</source>
        <translation>Moments:</translation>
    </message>
    <message>
        <source>N   Знач.         Z       Пл-ть</source>
        <translation>N   Value         Z       Plane</translation>
    </message>
    <message>
        <source>%1  %2 Нмм  %3 мм  %4</source>
        <translation>%1  %2 N·mm  %3 mm  %4</translation>
    </message>
    <message>
        <source>Реакции:</source>
        <translation>Reactions:</translation>
    </message>
    <message>
        <source>%1 %2 Н</source>
        <translation>%1 %2 N</translation>
    </message>
    <message>
        <source>По точкам:</source>
        <translation>At the points:</translation>
    </message>
    <message>
        <source>%1 TetaX: %2 рад; TetaY: %3 рад</source>
        <translation>%1 TetaX: %2 rad; TetaY: %3 rad</translation>
    </message>
    <message>
        <source>%1 FiX: %2 мкм; FiY: %3 мкм</source>
        <translation>%1 FiX: %2 µm; FiY: %3 µm</translation>
    </message>
    <message>
        <source>E = %1 Н/мм²</source>
        <translation>E = %1 N/mm²</translation>
    </message>
    <message>
        <source>шаг %1 мм</source>
        <translation>step %1 mm</translation>
    </message>
    <message>
        <source> · линии: </source>
        <translation> · lines: </translation>
    </message>
    <message>
        <source>углы</source>
        <translation>slopes</translation>
    </message>
    <message>
        <source>прогибы</source>
        <translation>deflections</translation>
    </message>
    <message>
        <source>моменты</source>
        <translation>moments</translation>
    </message>
    <message>
        <source>Вертикальная плоскость</source>
        <translation>Vertical plane</translation>
    </message>
    <message>
        <source>Горизонтальная плоскость</source>
        <translation>Horizontal plane</translation>
    </message>
    <message>
        <source>Сводка результатов</source>
        <translation>Summary of results</translation>
    </message>
    <message>
        <source>Результатов нет: расчет не проведен.</source>
        <translation>No results: no calculation has been run.</translation>
    </message>
    <message>
        <source>Точное решение не найдено: %1</source>
        <translation>No exact solution found: %1</translation>
    </message>
    <message>
        <source>Расчет с шагом %1 мм: значения точные и по шагу (в точке схемы). Прогибы в мкм.</source>
        <translation>Calculated with the step %1 mm: exact and stepwise values (at the scheme point). Deflections in µm.</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Проверка жесткости</source>
        <translation>Stiffness check</translation>
    </message>
    <message>
        <source>Расчет с шагом %1 мм: вал рассчитан точно, значения по шагу — точное решение в точке схемы. Прогибы в мкм.</source>
        <translation>Calculated with the step %1 mm: the shaft is solved exactly, the stepwise values are the exact solution at the scheme point. Deflections in µm.</translation>
    </message>
    <message>
        <source>Реакции промежуточных опор:</source>
        <translation>Reactions of the intermediate supports:</translation>
    </message>
</context>
<context>
    <name>ShaftCommands</name>
    <message>
        <source>Слишком много опор</source>
        <translation>Too many supports</translation>
    </message>
    <message>
        <source>открытие %1</source>
        <translation>opening %1</translation>
    </message>
    <message>
        <source>загрузку демовала %1</source>
        <translation>loading sample shaft %1</translation>
    </message>
</context>
<context>
    <name>StrengthPage</name>
    <message>
        <source>Проверка прочности</source>
        <translation>Strength check</translation>
    </message>
    <message>
        <source>Проверки прочности нет: расчет не проведен.</source>
        <translation>No strength check: no calculation has been run.</translation>
    </message>
    <message>
        <source>Вал изменен после расчета: здесь проверка вала до изменения.</source>
        <translation>The shaft has changed since the calculation: this is the check of the shaft before the change.</translation>
    </message>
    <message>
        <source>Напряжения номинальные (σэкв пик — с концентрацией), Н/мм²; запасы статической прочности sT и сопротивления усталости s.</source>
        <translation>Nominal stresses (σeq peak with the concentration), N/mm²; safety factors of static strength sT and of fatigue resistance s.</translation>
    </message>
    <message>
        <source>Опасные сечения</source>
        <translation>Dangerous sections</translation>
    </message>
    <message>
        <source>Что в сечениях</source>
        <translation>What is in the sections</translation>
    </message>
    <message>
        <source>Коэффициенты сечений</source>
        <translation>Factors of the sections</translation>
    </message>
    <message>
        <source>Источники коэффициентов</source>
        <translation>Sources of the factors</translation>
    </message>
    <message>
        <source>Источник</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Сечения z, мм</source>
        <translation>Sections z, mm</translation>
    </message>
</context>
<context>
    <name>StrengthRows</name>
    <message>
        <source>z, мм</source>
        <translation>z, mm</translation>
    </message>
    <message>
        <source>Что в сечении</source>
        <translation>What is in the section</translation>
    </message>
    <message>
        <source>σи, Н/мм²</source>
        <translation>σb, N/mm²</translation>
    </message>
    <message>
        <source>τ, Н/мм²</source>
        <translation>τ, N/mm²</translation>
    </message>
    <message>
        <source>σэкв, Н/мм²</source>
        <translation>σeq, N/mm²</translation>
    </message>
    <message>
        <source>σэкв пик, Н/мм²</source>
        <translation>σeq peak, N/mm²</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Сторона</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>d, мм</source>
        <translation>d, mm</translation>
    </message>
    <message>
        <source>Источник</source>
        <translation>Source</translation>
    </message>
    <message>
        <source> (отв. %1)</source>
        <translation> (bore %1)</translation>
    </message>
    <message>
        <source>слева</source>
        <translation>left</translation>
    </message>
    <message>
        <source>справа</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Статическая прочность: наименьший sT = %1 при z = %2 мм, [sT] = %3: %4</source>
        <translation>Static strength: the smallest sT = %1 at z = %2 mm, [sT] = %3: %4</translation>
    </message>
    <message>
        <source>Сопротивление усталости: наименьший s = %1 при z = %2 мм, [s] = %3: %4</source>
        <translation>Fatigue resistance: the smallest s = %1 at z = %2 mm, [s] = %3: %4</translation>
    </message>
    <message>
        <source>KF = %1</source>
        <translation>KF = %1</translation>
    </message>
    <message>
        <source>Rz = %1 мкм</source>
        <translation>Rz = %1 µm</translation>
    </message>
    <message>
        <source>Марка %1: σв = %2, σт = %3, σ-1 = %4, τ-1 = %5 Н/мм², ψσ = %6, ψτ = %7</source>
        <translation>Grade %1: σu = %2, σy = %3, σ-1 = %4, τ-1 = %5 N/mm², ψσ = %6, ψτ = %7</translation>
    </message>
    <message>
        <source>Kп = %1, [sT] = %2, [s] = %3, σэкв %4, кручение %5, %6, KV = %7</source>
        <translation>Kp = %1, [sT] = %2, [s] = %3, σeq %4, torsion %5, %6, KV = %7</translation>
    </message>
    <message>
        <source>по Треска</source>
        <translation>by Tresca</translation>
    </message>
    <message>
        <source>по Мизесу</source>
        <translation>by von Mises</translation>
    </message>
    <message>
        <source>симметричное</source>
        <translation>fully reversed</translation>
    </message>
    <message>
        <source>пульсирующее</source>
        <translation>pulsating</translation>
    </message>
</context>
<context>
    <name>SummaryRows</name>
    <message>
        <source>Горизонтальная плоскость</source>
        <translation>Horizontal plane</translation>
    </message>
    <message>
        <source>Вертикальная плоскость</source>
        <translation>Vertical plane</translation>
    </message>
    <message>
        <source>%1: нагрузки в этой плоскости нет.</source>
        <translation>%1: there is no load in this plane.</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1. Погрешность шага: прогиб %2, угол %3, момент %4</source>
        <translation>%1. Step error: deflection %2, slope %3, moment %4</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>z, мм</source>
        <translation>z, mm</translation>
    </message>
    <message>
        <source>Точно</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>По шагу</source>
        <translation>Stepwise</translation>
    </message>
    <message>
        <source> (результирующий)</source>
        <translation> (resultant)</translation>
    </message>
    <message>
        <source>Наибольший прогиб%1, мкм</source>
        <translation>Maximum deflection%1, µm</translation>
    </message>
    <message>
        <source>Наибольший момент %1, Н·мм</source>
        <translation>Maximum bending moment %1, N·mm</translation>
    </message>
    <message>
        <source>Угол в опоре A%1, рад</source>
        <translation>Slope at support A%1, rad</translation>
    </message>
    <message>
        <source>Угол в опоре B%1, рад</source>
        <translation>Slope at support B%1, rad</translation>
    </message>
    <message>
        <source>Прогиб под силой %1%2, мкм</source>
        <translation>Deflection under force %1%2, µm</translation>
    </message>
    <message>
        <source>Угол под силой %1%2, рад</source>
        <translation>Slope under force %1%2, rad</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Допускается</source>
        <translation>Allowable</translation>
    </message>
    <message>
        <source>Запас</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>мкм</source>
        <translation>µm</translation>
    </message>
    <message>
        <source>Точно, изгиб</source>
        <translation>Exact, bending</translation>
    </message>
    <message>
        <source>Со сдвигом</source>
        <translation>With shear</translation>
    </message>
    <message>
        <source>Доля сдвига, %</source>
        <translation>Shear share, %</translation>
    </message>
</context>
<context>
    <name>kordel::EntryPanels</name>
    <message>
        <source>Цилиндры/Конусы</source>
        <translation>Cylinders/Cones</translation>
    </message>
    <message>
        <source>Отверстия</source>
        <translation>Bores</translation>
    </message>
    <message>
        <source>Силы</source>
        <translation>Forces</translation>
    </message>
    <message>
        <source>Изгибающие моменты</source>
        <translation>Bending moments</translation>
    </message>
    <message>
        <source>Значение,Н</source>
        <translation>Value,N</translation>
    </message>
    <message>
        <source>Значение, Н</source>
        <translation>Value, N</translation>
    </message>
    <message>
        <source>Значение,Нмм</source>
        <translation>Value,N·mm</translation>
    </message>
    <message>
        <source>Значение, Нмм</source>
        <translation>Value, N·mm</translation>
    </message>
    <message>
        <source>Углы поворотов Прогибы     Эпюра моментов</source>
        <translation>Slopes Deflections     Moments</translation>
    </message>
    <message>
        <source>Углы поворотов</source>
        <translation>Slopes</translation>
    </message>
    <message>
        <source>Прогибы</source>
        <translation>Deflections</translation>
    </message>
    <message>
        <source>Эпюра моментов</source>
        <translation>Moments</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>L, мм</source>
        <translation>L, mm</translation>
    </message>
    <message>
        <source>D1, мм</source>
        <translation>D1, mm</translation>
    </message>
    <message>
        <source>D2, мм</source>
        <translation>D2, mm</translation>
    </message>
    <message>
        <source>Z, мм</source>
        <translation>Z, mm</translation>
    </message>
    <message>
        <source>Создать цилиндр/конус</source>
        <translation>Add a cylinder/cone</translation>
    </message>
    <message>
        <source>Угол</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Вер</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Гор</source>
        <translation>Hor</translation>
    </message>
    <message>
        <source>Создать нагрузку</source>
        <translation>Add a load</translation>
    </message>
    <message>
        <source>Опоры</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>Создать опору</source>
        <translation>Add a support</translation>
    </message>
    <message>
        <source>Легенда</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Промежуточные опоры</source>
        <translation>Intermediate supports</translation>
    </message>
    <message>
        <source>Упругая</source>
        <translation>Elastic</translation>
    </message>
    <message>
        <source>c, Н/мм</source>
        <translation>c, N/mm</translation>
    </message>
    <message>
        <source>Создать промежуточную опору</source>
        <translation>Create an intermediate support</translation>
    </message>
    <message>
        <source>Распред. нагрузка</source>
        <translation>Distrib. load</translation>
    </message>
    <message>
        <source>q1, Н/мм</source>
        <translation>q1, N/mm</translation>
    </message>
    <message>
        <source>q2, Н/мм</source>
        <translation>q2, N/mm</translation>
    </message>
    <message>
        <source>Создать распределенную нагрузку</source>
        <translation>Create a distributed load</translation>
    </message>
    <message>
        <source>Массы</source>
        <translation>Masses</translation>
    </message>
    <message>
        <source>m, кг</source>
        <translation>m, kg</translation>
    </message>
    <message>
        <source>Создать массу</source>
        <translation>Create a mass</translation>
    </message>
    <message>
        <source>Жесткость опор и вес</source>
        <translation>Support stiffness, weight</translation>
    </message>
    <message>
        <source>A, Н/мм</source>
        <translation>A, N/mm</translation>
    </message>
    <message>
        <source>B, Н/мм</source>
        <translation>B, N/mm</translation>
    </message>
    <message>
        <source>Собственный вес</source>
        <translation>Own weight</translation>
    </message>
    <message>
        <source>Задать</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Задать жесткость опор A и B и собственный вес вала</source>
        <translation>Set the stiffness of supports A and B and the shaft&apos;s own weight</translation>
    </message>
    <message>
        <source>Координата Z не может быть отрицательной</source>
        <translation>The coordinate Z cannot be negative</translation>
    </message>
    <message>
        <source>Жесткость опоры должна быть больше нуля</source>
        <translation>A support&apos;s stiffness must be greater than zero</translation>
    </message>
    <message>
        <source>Длина нагрузки должна быть больше нуля</source>
        <translation>The load&apos;s length must be greater than zero</translation>
    </message>
    <message>
        <source>Нагрузка не задана: q1 и q2 равны нулю</source>
        <translation>No load given: q1 and q2 are zero</translation>
    </message>
    <message>
        <source>Масса должна быть больше нуля</source>
        <translation>The mass must be greater than zero</translation>
    </message>
</context>
<context>
    <name>kordel::Glyphs</name>
    <message>
        <source>Н/мм</source>
        <translation>N/mm</translation>
    </message>
    <message>
        <source>Г</source>
        <comment>concentrator: fillet</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>Ш</source>
        <comment>concentrator: keyway</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>П</source>
        <comment>concentrator: press fit</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>К</source>
        <comment>concentrator: groove</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>Р</source>
        <comment>concentrator: thread</comment>
        <translation>T</translation>
    </message>
</context>
<context>
    <name>kordel::HelpViewer</name>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>kordel::MaterialsPanel</name>
    <message>
        <source>Материалы</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Марка</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Модуль упругости</source>
        <translation>Elastic modulus</translation>
    </message>
    <message>
        <source>В начало</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Предыдущая</source>
        <translation>Prior</translation>
    </message>
    <message>
        <source>Следующая</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>В конец</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Редактировать</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Запомнить изменения</source>
        <translation>Post changes</translation>
    </message>
    <message>
        <source>Отменить изменения</source>
        <translation>Cancel changes</translation>
    </message>
    <message>
        <source>Освежить</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Удалить запись?</source>
        <translation>Delete the record?</translation>
    </message>
</context>
<context>
    <name>kordel::PlaneViews</name>
    <message>
        <source>Внутренняя ошибка. Код 1</source>
        <translation>Internal error. Code 1</translation>
    </message>
    <message>
        <source>Внутренняя ошибка. Код 2</source>
        <translation>Internal error. Code 2</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Вертикальная плоскость</source>
        <translation>Vertical plane</translation>
    </message>
    <message>
        <source>Горизонтальная плоскость</source>
        <translation>Horizontal plane</translation>
    </message>
    <message>
        <source>Массштаб</source>
        <translation>Scale</translation>
    </message>
</context>
<context>
    <name>kordel::Readout</name>
    <message>
        <source>Н/мм²</source>
        <translation>N/mm²</translation>
    </message>
</context>
<context>
    <name>kordel::ShaftCommands</name>
    <message>
        <source>изменение жесткости опор и собственного веса</source>
        <translation>change of the support stiffness and own weight</translation>
    </message>
    <message>
        <source>изменение жесткости опор</source>
        <translation>change of the support stiffness</translation>
    </message>
    <message>
        <source>изменение собственного веса</source>
        <translation>change of the own weight</translation>
    </message>
</context>
<context>
    <name>kordel::StrengthPanels</name>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Крутящие моменты</source>
        <translation>Torques</translation>
    </message>
    <message>
        <source>T, Н·мм</source>
        <translation>T, N·mm</translation>
    </message>
    <message>
        <source>Z, мм</source>
        <translation>Z, mm</translation>
    </message>
    <message>
        <source>Создать крутящий момент</source>
        <translation>Create a torque</translation>
    </message>
    <message>
        <source>Осевые силы</source>
        <translation>Axial forces</translation>
    </message>
    <message>
        <source>Fa, Н</source>
        <translation>Fa, N</translation>
    </message>
    <message>
        <source>Опора</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Осевые силы воспринимает опора A</source>
        <translation>Support A takes the axial forces</translation>
    </message>
    <message>
        <source>Осевые силы воспринимает опора B</source>
        <translation>Support B takes the axial forces</translation>
    </message>
    <message>
        <source>Создать осевую силу</source>
        <translation>Create an axial force</translation>
    </message>
    <message>
        <source>Концентраторы</source>
        <translation>Concentrators</translation>
    </message>
    <message>
        <source>r, мм</source>
        <translation>r, mm</translation>
    </message>
    <message>
        <source>t, мм</source>
        <translation>t, mm</translation>
    </message>
    <message>
        <source>Создать концентратор напряжений</source>
        <translation>Create a stress concentrator</translation>
    </message>
    <message>
        <source>Координата крутящего момента Z = %1 мм не может быть отрицательной</source>
        <translation>The torque&apos;s coordinate Z = %1 mm cannot be negative</translation>
    </message>
    <message>
        <source>Крутящий момент T должен быть отличен от нуля</source>
        <translation>The torque T must not be zero</translation>
    </message>
    <message>
        <source>Координата осевой силы Z = %1 мм не может быть отрицательной</source>
        <translation>The axial force&apos;s coordinate Z = %1 mm cannot be negative</translation>
    </message>
    <message>
        <source>Осевая сила Fa должна быть отлична от нуля</source>
        <translation>The axial force Fa must not be zero</translation>
    </message>
    <message>
        <source>Координата концентратора Z = %1 мм не может быть отрицательной</source>
        <translation>The concentrator&apos;s coordinate Z = %1 mm cannot be negative</translation>
    </message>
    <message>
        <source>Радиус r = %1 мм должен быть больше нуля</source>
        <translation>The radius r = %1 mm must be greater than zero</translation>
    </message>
    <message>
        <source>Глубина канавки t = %1 мм должна быть больше нуля</source>
        <translation>The groove&apos;s depth t = %1 mm must be greater than zero</translation>
    </message>
    <message>
        <source>Отношения Kσ/Kdσ и Kτ/Kdτ должны быть больше нуля</source>
        <translation>The ratios Kσ/Kdσ and Kτ/Kdτ must be greater than zero</translation>
    </message>
    <message>
        <source>Коэффициенты Kσ и Kτ должны быть не меньше 1</source>
        <translation>The factors Kσ and Kτ must be at least 1</translation>
    </message>
</context>
<context>
    <name>kordel::StrengthWindow</name>
    <message>
        <source>Проверка прочности</source>
        <translation>Strength check</translation>
    </message>
    <message>
        <source>Параметры проверки</source>
        <translation>Check settings</translation>
    </message>
    <message>
        <source>Данные прочности марки</source>
        <translation>The grade&apos;s strength data</translation>
    </message>
    <message>
        <source>Результатов нет: проведите расчет.</source>
        <translation>No results: run the calculation.</translation>
    </message>
    <message>
        <source>Коэффициент перегрузки Kп:</source>
        <translation>Overload factor Kp:</translation>
    </message>
    <message>
        <source>Коэффициент упрочнения KV:</source>
        <translation>Hardening factor KV:</translation>
    </message>
    <message>
        <source>Допускаемый запас [sT]:</source>
        <translation>Allowable safety factor [sT]:</translation>
    </message>
    <message>
        <source>Допускаемый запас [s]:</source>
        <translation>Allowable safety factor [s]:</translation>
    </message>
    <message>
        <source>по Мизесу √(σ² + 3τ²)</source>
        <translation>von Mises √(σ² + 3τ²)</translation>
    </message>
    <message>
        <source>по Треска √(σ² + 4τ²)</source>
        <translation>Tresca √(σ² + 4τ²)</translation>
    </message>
    <message>
        <source>пульсирующий</source>
        <translation>pulsating</translation>
    </message>
    <message>
        <source>симметричный</source>
        <translation>fully reversed</translation>
    </message>
    <message>
        <source>Эквивалентное напряжение:</source>
        <translation>Equivalent stress:</translation>
    </message>
    <message>
        <source>Цикл кручения:</source>
        <translation>Torsion cycle:</translation>
    </message>
    <message>
        <source>Шероховатость Rz, мкм:</source>
        <translation>Roughness Rz, µm:</translation>
    </message>
    <message>
        <source>Коэффициент KF:</source>
        <translation>Surface factor KF:</translation>
    </message>
    <message>
        <source>, Н/мм²</source>
        <translation>, N/mm²</translation>
    </message>
    <message>
        <source>Принять для расчета</source>
        <translation>Use for the calculation</translation>
    </message>
    <message>
        <source>Введенные значения действуют, пока программа не закрыта; таблица материалов не меняется.</source>
        <translation>The values entered hold until the program is closed; the materials table does not change.</translation>
    </message>
    <message>
        <source>Записать в таблицу материалов</source>
        <translation>Write into the materials table</translation>
    </message>
    <message>
        <source>Введенные значения записываются в таблицу материалов; поля, которых в ней нет, добавляются.</source>
        <translation>The values entered are written into the materials table; the fields it lacks are added.</translation>
    </message>
    <message>
        <source>Расчет идет… Esc — остановить расчет.</source>
        <translation>Calculating… Esc stops the calculation.</translation>
    </message>
    <message>
        <source>Результатов нет: </source>
        <translation>No results: </translation>
    </message>
    <message>
        <source>проведите расчет.</source>
        <translation>run the calculation.</translation>
    </message>
    <message>
        <source>Результатов нет: они сброшены после изменения вала. Проведите расчет.</source>
        <translation>No results: they were discarded when the shaft changed. Run the calculation.</translation>
    </message>
    <message>
        <source>Опасные сечения вала по ГОСТ 25.504-82: напряжения номинальные (σэкв пик — с концентрацией), запасы статической прочности sT и сопротивления усталости s.</source>
        <translation>The shaft&apos;s dangerous sections by GOST 25.504-82: nominal stresses (σeq peak with the concentration), safety factors of static strength sT and of fatigue resistance s.</translation>
    </message>
    <message>
        <source>Вал изменен после расчета: здесь проверка вала до изменения. Проведите расчет заново. </source>
        <translation>The shaft has changed since the calculation: this is the check of the shaft before the change. Run the calculation again. </translation>
    </message>
    <message>
        <source>Проверка прочности не проведена: </source>
        <translation>The strength check was not made: </translation>
    </message>
    <message>
        <source>это не число</source>
        <translation>it is not a number</translation>
    </message>
    <message>
        <source>Значение «%1» не принято: %2. Действует %3.</source>
        <translation>The value “%1” is not taken: %2. %3 is in use.</translation>
    </message>
    <message>
        <source>из таблицы материалов</source>
        <translation>from the materials table</translation>
    </message>
    <message>
        <source>введено для расчета</source>
        <translation>entered for the calculation</translation>
    </message>
    <message>
        <source>нет в таблице материалов: введите</source>
        <translation>not in the materials table: enter it</translation>
    </message>
    <message>
        <source>Марка не выбрана.</source>
        <translation>No grade chosen.</translation>
    </message>
    <message>
        <source>Марка «%1»: данные таблицы материалов.</source>
        <translation>Grade “%1”: the data of the materials table.</translation>
    </message>
    <message>
        <source>Таблица материалов не прочитана: %1</source>
        <translation>The materials table could not be read: %1</translation>
    </message>
    <message>
        <source>Для марки «%1» нет данных прочности: %2. Введите их и примите для расчета или запишите в таблицу материалов.</source>
        <translation>The grade “%1” lacks strength data: %2. Enter them and use them for the calculation, or write them into the materials table.</translation>
    </message>
    <message>
        <source>%1 введены для расчета; в таблице материалов их нет.</source>
        <translation>%1 entered for the calculation; the materials table does not hold them.</translation>
    </message>
    <message>
        <source>значение не введено</source>
        <translation>no value entered</translation>
    </message>
    <message>
        <source>«%1» — не число</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>%1 не принято: %2.</source>
        <translation>%1 not taken: %2.</translation>
    </message>
    <message>
        <source>Проверка прочности с новыми параметрами идет…</source>
        <translation>Checking the strength with the new settings…</translation>
    </message>
    <message>
        <source>Проверка прочности прервана ошибкой: </source>
        <translation>The strength check stopped on an error: </translation>
    </message>
</context>
<context>
    <name>kordel::SummaryRows</name>
    <message>
        <source>Вал с промежуточными или упругими опорами, распределенными нагрузками, массами или</source>
        <translation>A shaft with intermediate or elastic supports, distributed loads, masses or</translation>
    </message>
    <message>
        <source>собственным весом рассчитывается точно, а не по шагам.</source>
        <translation>its own weight is solved exactly, not step by step.</translation>
    </message>
    <message>
        <source>Критическая частота вращения не найдена: </source>
        <translation>Critical speed not found: </translation>
    </message>
    <message>
        <source>Первая критическая частота вращения лежит между ними: %1 … %2 (разница %3 %).</source>
        <translation>The first critical speed lies between them: %1 … %2 (a difference of %3 %).</translation>
    </message>
    <message>
        <source>По Донкерли — оценка снизу, по Рэлею — сверху. Масса вала взята по плотности %1 кг/м³.</source>
        <translation>Dunkerley gives the lower bound, Rayleigh the upper. The shaft&apos;s mass is taken at the density %1 kg/m³.</translation>
    </message>
    <message>
        <source> мм): </source>
        <translation> mm): </translation>
    </message>
</context>
<context>
    <name>kordel::SummaryWindow</name>
    <message>
        <source>Результатов нет: проведите расчет.</source>
        <translation>No results: run the calculation.</translation>
    </message>
    <message>
        <source>Расчет идет… Esc — остановить расчет.</source>
        <translation>Calculating… Esc stops the calculation.</translation>
    </message>
    <message>
        <source>Сводка результатов</source>
        <translation>Summary of results</translation>
    </message>
    <message>
        <source>Проверка жесткости</source>
        <translation>Stiffness check</translation>
    </message>
    <message>
        <source>Наибольший прогиб в пролете, доля пролета:</source>
        <translation>Maximum deflection in the span, share of the span:</translation>
    </message>
    <message>
        <source>Прогиб под силой (зубчатым колесом), мм:</source>
        <translation>Deflection under a force (a gear), mm:</translation>
    </message>
    <message>
        <source>, %1 рад</source>
        <translation>, %1 rad</translation>
    </message>
    <message>
        <source>Подшипник опоры A:</source>
        <translation>Bearing at support A:</translation>
    </message>
    <message>
        <source>Подшипник опоры B:</source>
        <translation>Bearing at support B:</translation>
    </message>
    <message>
        <source>свой допускаемый угол, рад:</source>
        <translation>own allowable slope, rad:</translation>
    </message>
    <message>
        <source>Расчет идет: этап %1 из 4, пройдено %2 % точек. Esc — остановить расчет.</source>
        <translation>Calculating: stage %1 of 4, %2 % of the points done. Esc stops the calculation.</translation>
    </message>
    <message>
        <source>Результатов нет: %1</source>
        <translation>No results: %1</translation>
    </message>
    <message>
        <source>Точное решение не найдено: %1</source>
        <translation>No exact solution found: %1</translation>
    </message>
    <message>
        <source>Результатов нет: они сброшены после изменения вала. Проведите расчет.</source>
        <translation>No results: they were discarded when the shaft changed. Run the calculation.</translation>
    </message>
    <message>
        <source>Расчет с шагом %1 мм: значения точные и по шагу (в точке схемы, как их показывает строка состояния). Прогибы в мкм.</source>
        <translation>Calculated with the step %1 mm: exact and stepwise values (at the scheme point, as the status bar shows them). Deflections in µm.</translation>
    </message>
    <message>
        <source>Вал изменен после расчета: здесь результаты вала до изменения. Проведите расчет заново. </source>
        <translation>The shaft has changed since the calculation: these are the results of the shaft before the change. Run the calculation again. </translation>
    </message>
    <message>
        <source>Значение «%1» не принято: допускаемое значение — положительное число. Действует %2.</source>
        <translation>The value “%1” is not taken: an allowable value is a positive number. %2 is in use.</translation>
    </message>
    <message>
        <source>Расчет с шагом %1 мм: вал рассчитан точно, значения по шагу (в точке схемы, как их показывает строка состояния) — точное решение в ней. Прогибы в мкм.</source>
        <translation>Calculated with the step %1 mm: the shaft is solved exactly, the stepwise values (at the scheme point, as the status bar shows them) are the exact solution there. Deflections in µm.</translation>
    </message>
    <message>
        <source>Реакции промежуточных опор:</source>
        <translation>Reactions of the intermediate supports:</translation>
    </message>
    <message>
        <source>Проверять по значениям с учетом сдвига</source>
        <translation>Judge the values with shear</translation>
    </message>
    <message>
        <source>Иначе проверяются значения только от изгиба; проверяемое значение выделено.</source>
        <translation>Otherwise the values of bending alone are judged; the judged value is in bold.</translation>
    </message>
    <message>
        <source> Со сдвигом — с учетом деформации сдвига при ν = %1.</source>
        <translation> “With shear”: with the shear deformation, at ν = %1.</translation>
    </message>
</context>
<context>
    <name>kordel::TAboutBox</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Автоматизированный расчет деформаций                        валов  под нагрузкой</source>
        <translation>Computer-aided calculation of the deformations of shafts under load</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>kordel::TForm3</name>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>&amp;Открыть</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>П&amp;ечать</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Загрузить демовал &amp;1</source>
        <translation>Load sample shaft &amp;1</translation>
    </message>
    <message>
        <source>Загрузить демовал &amp;2</source>
        <translation>Load sample shaft &amp;2</translation>
    </message>
    <message>
        <source>Загрузить демовал &amp;3</source>
        <translation>Load sample shaft &amp;3</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Расчет</source>
        <translation>&amp;Calculation</translation>
    </message>
    <message>
        <source>&amp;Провести расчет</source>
        <translation>&amp;Run the calculation</translation>
    </message>
    <message>
        <source>Расчет</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>&amp;Сводка результатов</source>
        <translation>&amp;Summary of results</translation>
    </message>
    <message>
        <source>&amp;Панели</source>
        <translation>&amp;Panels</translation>
    </message>
    <message>
        <source>&amp;Цилиндр/конус</source>
        <translation>&amp;Cylinder/cone</translation>
    </message>
    <message>
        <source>Цилиндр/Конус</source>
        <translation>Cylinder/Cone</translation>
    </message>
    <message>
        <source>&amp;Отверстие</source>
        <translation>&amp;Bore</translation>
    </message>
    <message>
        <source>Отверстие</source>
        <translation>Bore</translation>
    </message>
    <message>
        <source>&amp;Сила</source>
        <translation>&amp;Force</translation>
    </message>
    <message>
        <source>Сила</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>&amp;Изгибающий момент</source>
        <translation>Bending &amp;moment</translation>
    </message>
    <message>
        <source>Изгибающий момент</source>
        <translation>Bending moment</translation>
    </message>
    <message>
        <source>О&amp;пора</source>
        <translation>&amp;Support</translation>
    </message>
    <message>
        <source>Опора</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Р&amp;едактирование</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Материалы</source>
        <translation>&amp;Materials</translation>
    </message>
    <message>
        <source>У&amp;даление и вставка элементов</source>
        <translation>&amp;Delete and insert elements</translation>
    </message>
    <message>
        <source>Редактирование элементов</source>
        <translation>Edit elements</translation>
    </message>
    <message>
        <source>Удалить &amp;все</source>
        <translation>Delete &amp;all</translation>
    </message>
    <message>
        <source>Удалить все</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Настройки</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Углы перекосов сечений</source>
        <translation>Section &amp;slopes</translation>
    </message>
    <message>
        <source>В &amp;радианах</source>
        <translation>In &amp;radians</translation>
    </message>
    <message>
        <source>В градусах, минутах, &amp;секундах</source>
        <translation>In degrees, minutes, &amp;seconds</translation>
    </message>
    <message>
        <source>В градусах, минутах, &amp;десятых долях минуты</source>
        <translation>In degrees, minutes, &amp;tenths of a minute</translation>
    </message>
    <message>
        <source>Углы перекосов, &amp;прогибы и реакции</source>
        <translation>Slopes, &amp;deflections and reactions</translation>
    </message>
    <message>
        <source>Показывать &amp;проекции</source>
        <translation>Show &amp;projections</translation>
    </message>
    <message>
        <source>Показывать &amp;результирующие и угол наклона</source>
        <translation>Show &amp;resultants and their angle</translation>
    </message>
    <message>
        <source>Показывать &amp;названия плоскостей</source>
        <translation>Show the plane &amp;names</translation>
    </message>
    <message>
        <source>Показывать панель &amp;инструментов</source>
        <translation>Show the &amp;tool bar</translation>
    </message>
    <message>
        <source>Показывать информациооную &amp;строку</source>
        <translation>Show the status &amp;bars</translation>
    </message>
    <message>
        <source>Показывать &amp;горизонтальную плоскость</source>
        <translation>Show the &amp;horizontal plane</translation>
    </message>
    <message>
        <source>Показывать &amp;вертикальную плоскость</source>
        <translation>Show the &amp;vertical plane</translation>
    </message>
    <message>
        <source>Показать &amp;легенду</source>
        <translation>Show the &amp;legend</translation>
    </message>
    <message>
        <source>Показывать эпюры угл&amp;ов прекосов</source>
        <translation>Show the sl&amp;ope diagrams</translation>
    </message>
    <message>
        <source>Показывать эпюры проги&amp;бов</source>
        <translation>Show the d&amp;eflection diagrams</translation>
    </message>
    <message>
        <source>Показывать эпюры изгибающих &amp;моментов</source>
        <translation>Show the bending-&amp;moment diagrams</translation>
    </message>
    <message>
        <source>&amp;Язык интерфейса</source>
        <translation>Interface lan&amp;guage</translation>
    </message>
    <message>
        <source>&amp;Русский</source>
        <translation>&amp;Russian</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Как с этим бороться...</source>
        <translation>&amp;How to cope with it...</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>%1 %, Esc — стоп</source>
        <translation>%1 %, Esc — stop</translation>
    </message>
    <message>
        <source>Доля точек схемы, пройденных на этапе расчета, который идет сейчас. Esc или повторное нажатие «Расчет» останавливает расчет.</source>
        <translation>The share of the scheme points done in the stage of the calculation under way. Esc or a second press of “Calculate” stops the calculation.</translation>
    </message>
    <message>
        <source>Ход расчета: %1</source>
        <translation>Calculation progress: %1</translation>
    </message>
    <message>
        <source>расчет остановлен.</source>
        <translation>the calculation was stopped.</translation>
    </message>
    <message>
        <source>расчет прерван ошибкой.</source>
        <translation>the calculation was broken off by an error.</translation>
    </message>
    <message>
        <source>расчет прерван ошибкой: %1.</source>
        <translation>the calculation was broken off by an error: %1.</translation>
    </message>
    <message>
        <source>расчет не проведен: %1.</source>
        <translation>the calculation was not run: %1.</translation>
    </message>
    <message>
        <source>Файлы валов *.val (*.val)</source>
        <translation>Shaft files *.val (*.val)</translation>
    </message>
    <message>
        <source>Все файлы *.* (*)</source>
        <translation>All files *.* (*)</translation>
    </message>
    <message>
        <source>Описания валов *.json (*.json)</source>
        <translation>Shaft descriptions *.json (*.json)</translation>
    </message>
    <message>
        <source>Ход расчета</source>
        <translation>Calculation progress</translation>
    </message>
    <message>
        <source>Таблица материалов</source>
        <translation>Materials table</translation>
    </message>
    <message>
        <source>Реакция опоры 1</source>
        <translation>Support reaction 1</translation>
    </message>
    <message>
        <source>Реакция опоры 2</source>
        <translation>Support reaction 2</translation>
    </message>
    <message>
        <source>Реакция опоры 3</source>
        <translation>Support reaction 3</translation>
    </message>
    <message>
        <source>Реакция опоры 4</source>
        <translation>Support reaction 4</translation>
    </message>
    <message>
        <source>Модуль упругости</source>
        <translation>Modulus of elasticity</translation>
    </message>
    <message>
        <source>Шаг расчета</source>
        <translation>Integration step</translation>
    </message>
    <message>
        <source>Угол поворота под курсором</source>
        <translation>Slope under the cursor</translation>
    </message>
    <message>
        <source>Прогиб под курсором</source>
        <translation>Deflection under the cursor</translation>
    </message>
    <message>
        <source>Угол поворота под курсором, вторая плоскость</source>
        <translation>Slope under the cursor, second plane</translation>
    </message>
    <message>
        <source>Прогиб под курсором, вторая плоскость</source>
        <translation>Deflection under the cursor, second plane</translation>
    </message>
    <message>
        <source>Координата по Z под курсором</source>
        <translation>Position z under the cursor</translation>
    </message>
    <message>
        <source>Расчет валов</source>
        <translation>Shaft calculation</translation>
    </message>
    <message>
        <source>Материал</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Шаг: %1 мм</source>
        <translation>Step: %1 mm</translation>
    </message>
    <message>
        <source>   Выйти?</source>
        <translation>   Exit?</translation>
    </message>
    <message>
        <source>Удалить всё?</source>
        <translation>Delete everything?</translation>
    </message>
    <message>
        <source>Сохранить изменения?</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>демовал %1</source>
        <translation>sample shaft %1</translation>
    </message>
    <message>
        <source>новый вал</source>
        <translation>new shaft</translation>
    </message>
    <message>
        <source>Файл %1 не найден.</source>
        <translation>File %1 is not found.</translation>
    </message>
    <message>
        <source>0.001 мм</source>
        <translation>0.001 mm</translation>
    </message>
    <message>
        <source>0.002 мм</source>
        <translation>0.002 mm</translation>
    </message>
    <message>
        <source>0.0025 мм</source>
        <translation>0.0025 mm</translation>
    </message>
    <message>
        <source>0.005 мм</source>
        <translation>0.005 mm</translation>
    </message>
    <message>
        <source>0.01 мм</source>
        <translation>0.01 mm</translation>
    </message>
    <message>
        <source>0.02 мм</source>
        <translation>0.02 mm</translation>
    </message>
    <message>
        <source>0.025 мм</source>
        <translation>0.025 mm</translation>
    </message>
    <message>
        <source>0.05мм</source>
        <translation>0.05 mm</translation>
    </message>
    <message>
        <source>0.1 мм</source>
        <translation>0.1 mm</translation>
    </message>
    <message>
        <source>0.2 мм</source>
        <translation>0.2 mm</translation>
    </message>
    <message>
        <source>0.25 мм</source>
        <translation>0.25 mm</translation>
    </message>
    <message>
        <source>0.5 мм</source>
        <translation>0.5 mm</translation>
    </message>
    <message>
        <source>1 мм</source>
        <translation>1 mm</translation>
    </message>
    <message>
        <source>Про&amp;межуточная опора</source>
        <translation>&amp;Intermediate support</translation>
    </message>
    <message>
        <source>Промежуточная опора</source>
        <translation>Intermediate support</translation>
    </message>
    <message>
        <source>&amp;Распределенная нагрузка</source>
        <translation>&amp;Distributed load</translation>
    </message>
    <message>
        <source>Распределенная нагрузка</source>
        <translation>Distributed load</translation>
    </message>
    <message>
        <source>М&amp;асса</source>
        <translation>M&amp;ass</translation>
    </message>
    <message>
        <source>Масса</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>&amp;Жесткость опор и вес</source>
        <translation>Support &amp;stiffness and weight</translation>
    </message>
    <message>
        <source>Жесткость опор и вес</source>
        <translation>Support stiffness and weight</translation>
    </message>
    <message>
        <source>Сохранить вал в описании JSON %1?</source>
        <translation>Save the shaft as the JSON description %1?</translation>
    </message>
    <message>
        <source> Такой файл уже есть: он будет заменен.</source>
        <translation> That file exists already: it will be replaced.</translation>
    </message>
    <message>
        <source>Проверка про&amp;чности</source>
        <translation>S&amp;trength check</translation>
    </message>
    <message>
        <source>&amp;Крутящий момент</source>
        <translation>&amp;Torque</translation>
    </message>
    <message>
        <source>Крутящий момент</source>
        <translation>Torque</translation>
    </message>
    <message>
        <source>Осевая си&amp;ла</source>
        <translation>A&amp;xial force</translation>
    </message>
    <message>
        <source>Осевая сила</source>
        <translation>Axial force</translation>
    </message>
    <message>
        <source>Концентратор &amp;напряжений</source>
        <translation>Stress co&amp;ncentrator</translation>
    </message>
    <message>
        <source>Концентратор напряжений</source>
        <translation>Stress concentrator</translation>
    </message>
    <message>
        <source>Показывать эпюры попере&amp;чных сил</source>
        <translation>Show the shear-&amp;force diagrams</translation>
    </message>
    <message>
        <source>Показывать эпюры &amp;крутящих моментов</source>
        <translation>Show the tor&amp;que diagrams</translation>
    </message>
    <message>
        <source>Показывать эпюры &amp;эквивалентных напряжений</source>
        <translation>Show the equivalent-st&amp;ress diagrams</translation>
    </message>
</context>
<context>
    <name>kordel::TForm6</name>
    <message>
        <source>N Элемента</source>
        <translation>Element No.</translation>
    </message>
    <message>
        <source>Гор-ая</source>
        <translation>Hor.</translation>
    </message>
    <message>
        <source>Вер-ая</source>
        <translation>Vert.</translation>
    </message>
    <message>
        <source>Редактор свойств объектов</source>
        <translation>Element properties editor</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Параметры:</source>
        <translation>Parameters:</translation>
    </message>
    <message>
        <source>Номер элемента:</source>
        <translation>Element number:</translation>
    </message>
    <message>
        <source>Цилиндры/Конусы</source>
        <translation>Cylinders/Cones</translation>
    </message>
    <message>
        <source>Длина, мм:</source>
        <translation>Length, mm:</translation>
    </message>
    <message>
        <source>D1, мм:</source>
        <translation>D1, mm:</translation>
    </message>
    <message>
        <source>D2, мм:</source>
        <translation>D2, mm:</translation>
    </message>
    <message>
        <source>Силы</source>
        <translation>Forces</translation>
    </message>
    <message>
        <source>Значение, Н:</source>
        <translation>Value, N:</translation>
    </message>
    <message>
        <source>Z, мм:</source>
        <translation>Z, mm:</translation>
    </message>
    <message>
        <source>Гор-ая пл-ть</source>
        <translation>Hor. plane</translation>
    </message>
    <message>
        <source>Вер-ая пл-ть</source>
        <translation>Vert. plane</translation>
    </message>
    <message>
        <source>Изгибающие моменты</source>
        <translation>Bending moments</translation>
    </message>
    <message>
        <source>Эначение, Нмм:</source>
        <translation>Value, N·mm:</translation>
    </message>
    <message>
        <source>Опоры</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>Отверстия</source>
        <translation>Bores</translation>
    </message>
    <message>
        <source>Координата Z, мм</source>
        <translation>Position Z, mm</translation>
    </message>
</context>
<context>
    <name>kordel::TForm9</name>
    <message>
        <source>Печатаемые элементы</source>
        <translation>Elements to print</translation>
    </message>
    <message>
        <source>Печатать:</source>
        <translation>Print:</translation>
    </message>
    <message>
        <source>Геометрическую схему</source>
        <translation>Geometric scheme</translation>
    </message>
    <message>
        <source>геометрические элементы</source>
        <translation>geometric elements</translation>
    </message>
    <message>
        <source>Нагрузки</source>
        <translation>Loads</translation>
    </message>
    <message>
        <source>Сводку результатов</source>
        <translation>Summary of results</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Список точек (не более 11), мм</source>
        <translation>List of points (at most 11), mm</translation>
    </message>
    <message>
        <source>Проверку прочности</source>
        <translation>Strength check</translation>
    </message>
</context>
<context>
    <name>kordel::TQuickReport10</name>
    <message>
        <source>Сохранить в PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Сохранить страницу в файл PDF</source>
        <translation>Save the page as a PDF file</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1</source>
        <translation>The file %1 could not be written</translation>
    </message>
    <message>
        <source>Файлы PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Предобзор</source>
        <translation>Preview</translation>
    </message>
</context>
</TS>
