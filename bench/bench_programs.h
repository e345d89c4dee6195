#pragma once
// The generated programs the benchmarks translate: one program of about `lines`
// lines in the source language, and the same statements written in Lua, so that
// a translator can be set beside a Lua compiler's parser (luac -p) line for line.

#include <string>

namespace bench {

struct BenchPrograms {
    std::string source;  // the source language
    std::string lua;     // the same declarations and statements in Lua
};

// Declarations, subprograms with calls, and a main block of assignments,
// expressions and nested control statements. Lua has no declarations: a
// variable declaration becomes its initial assignment, a record a table, and a
// caso an if-elseif chain. The Lua variables are globals, since a chunk holds
// at most 200 locals.
inline BenchPrograms generatePrograms(long lines) {
    BenchPrograms out;
    std::string& p = out.source;
    std::string& l = out.lua;
    p.reserve(static_cast<size_t>(lines) * 32);
    l.reserve(static_cast<size_t>(lines) * 32);
    p += "registro Punto\n\tentero px, py\n\treal peso\n\tcadena[20] nombre\nfin registro\n";
    p += "tipo Tabla es arreglo[100] de entero\n";
    l += "Punto = {\n\tpx = 0, py = 0,\n\tpeso = 0.0,\n\tnombre = \"\"\n}\n";
    l += "Tabla = {}\n";
    long vars = lines / 20 + 1;
    for (long i = 0; i < vars; ++i) {
        std::string n = std::to_string(i);
        p += "entero v" + n + ", w" + n + "\n";
        l += "v" + n + ", w" + n + " = 0, 0\n";
    }
    p += "real r\ncadena[40] s, t\nbooleano b\nTabla tab\nPunto pt\n";
    l += "r = 0.0\ns, t = \"\", \"\"\nb = false\ntab = {}\npt = {}\n";
    long subs = lines / 200 + 1;
    for (long i = 0; i < subs; ++i) {
        std::string n = std::to_string(i);
        p += "funcion f" + n + "(entero a, var entero c): entero\nentero k\ninicio\n";
        p += "\tk <- a * 2 + c mod 7\n\tsi k > 10 entonces\n\t\tk <- k div 2\n\tfin si\n\tretorne k\nfin\n\n";
        l += "function f" + n + "(a, c)\nlocal k\n\n";
        l += "\tk = a * 2 + c % 7\n\tif k > 10 then\n\t\tk = k // 2\n\tend\n\treturn k\nend\n\n";
    }
    p += "inicio\n";
    l += "\n";
    long used = static_cast<long>(vars + subs * 10 + 10);
    long i = 0;
    while (used < lines) {
        std::string a = "v" + std::to_string(i % vars), b = "w" + std::to_string((i * 7) % vars);
        std::string f = "f" + std::to_string(i % subs);
        switch (i % 6) {
        case 0:
            p += "\t" + a + " <- (" + b + " + 3) * 2 - " + a + " div 4\n";
            l += "\t" + a + " = (" + b + " + 3) * 2 - " + a + " // 4\n";
            used += 1;
            break;
        case 1:
            p += "\tsi (" + a + " > " + b + ") y b entonces\n\t\tmientras " + a + " < 100 haga\n\t\t\t" + a + " <- " + a +
                 " + 1\n\t\tfin mientras\n\tsino\n\t\tr <- r / 2.5 + " + b + "\n\tfin si\n";
            l += "\tif (" + a + " > " + b + ") and b then\n\t\twhile " + a + " < 100 do\n\t\t\t" + a + " = " + a +
                 " + 1\n\t\tend\n\telse\n\t\tr = r / 2.5 + " + b + "\n\tend\n";
            used += 7;
            break;
        case 2:
            p += "\tpara " + a + " <- 1 hasta 10 haga\n\t\ttab[" + a + "] <- " + f + "(" + a + ", " + b +
                 ")\n\tfin para\n";
            l += "\tfor " + a + " = 1, 10 do\n\t\ttab[" + a + "] = " + f + "(" + a + ", " + b + ")\n\tend\n";
            used += 3;
            break;
        case 3:
            p += "\ts <- \"texto \" + t\n\tb <- (s <> t) o (" + a + " = 0)\n";
            l += "\ts = \"texto \" .. t\n\tb = (s ~= t) or (" + a + " == 0)\n";
            used += 2;
            break;
        case 4:
            p += "\tcaso " + a + "\n\t\t1, 2: pt.px <- " + b + "\n\t\t3 -> 9: pt.py <- 2 ^ 3\n\t\tsino: escriba " + a +
                 ", \" \", r\n\tfin caso\n";
            l += "\tif " + a + " == 1 or " + a + " == 2 then pt.px = " + b + "\n\telseif " + a + " >= 3 and " + a +
                 " <= 9 then pt.py = 2 ^ 3\n\telse io.write(" + a + ", \" \", r)\n\tend\n\n";
            used += 5;
            break;
        default:
            p += "\trepita\n\t\t" + b + " <- " + b + " - 1\n\thasta " + b + " <= 0\n";
            l += "\trepeat\n\t\t" + b + " = " + b + " - 1\n\tuntil " + b + " <= 0\n";
            used += 3;
            break;
        }
        ++i;
    }
    p += "fin\n";
    l += "\n";
    return out;
}

}  // namespace bench
