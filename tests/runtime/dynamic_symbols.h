// The names a shared library exports: the defined, visible symbols of its
// dynamic symbol table, read from the ELF file (32- or 64-bit).
#pragma once

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace detail {

// Walks every section header and, for each dynamic symbol table, keeps the names of symbols that
// are defined (section index not SHN_UNDEF), global or weak, and of default or protected
// visibility. The set drops duplicates.
template <typename Ehdr, typename Shdr, typename Sym, unsigned char (*bindOf)(unsigned char)>
std::set<std::string> exportedSymbols(const std::vector<char>& image) {
    // Every read goes through this bounds check, which throws on data past the image; comparing
    // size with image.size() - offset keeps offset + size from overflowing.
    auto at = [&](std::size_t offset, std::size_t size) {
        if (offset > image.size() || size > image.size() - offset) {
            throw std::runtime_error("truncated ELF file");
        }
        return image.data() + offset;
    };
    Ehdr header;
    // memcpy into a local struct, so headers need no alignment within the byte buffer.
    std::memcpy(&header, at(0, sizeof header), sizeof header);
    std::set<std::string> names;
    for (unsigned i = 0; i < header.e_shnum; ++i) {
        Shdr section;
        std::memcpy(&section, at(header.e_shoff + i * sizeof(Shdr), sizeof section), sizeof section);
        if (section.sh_type != SHT_DYNSYM) {
            continue;
        }
        Shdr strings;
        // sh_link of a symbol table indexes the section header of its string table.
        std::memcpy(&strings, at(header.e_shoff + section.sh_link * sizeof(Shdr), sizeof strings), sizeof strings);
        // Entry 0 of a symbol table is the null symbol, so reading starts at 1.
        for (std::size_t s = 1; s < section.sh_size / sizeof(Sym); ++s) {
            Sym symbol;
            std::memcpy(&symbol, at(section.sh_offset + s * sizeof(Sym), sizeof symbol), sizeof symbol);
            const unsigned bind = bindOf(symbol.st_info);
            // The low two bits of st_other hold the visibility.
            const bool visible = (symbol.st_other & 3) == STV_DEFAULT || (symbol.st_other & 3) == STV_PROTECTED;
            if (symbol.st_shndx != SHN_UNDEF && (bind == STB_GLOBAL || bind == STB_WEAK) && visible) {
                names.insert(at(strings.sh_offset + symbol.st_name, 1));
            }
        }
    }
    return names;
}

inline unsigned char bind32(unsigned char info) { return ELF32_ST_BIND(info); }
inline unsigned char bind64(unsigned char info) { return ELF64_ST_BIND(info); }

}  // namespace detail

inline std::set<std::string> exportedSymbols(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> image((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The length and magic are checked before the class byte at EI_CLASS is read.
    if (image.size() < EI_NIDENT || std::memcmp(image.data(), ELFMAG, SELFMAG) != 0) {
        throw std::runtime_error("not an ELF file: " + path);
    }
    if (image[EI_CLASS] == ELFCLASS32) {
        return detail::exportedSymbols<Elf32_Ehdr, Elf32_Shdr, Elf32_Sym, detail::bind32>(image);
    }
    // Any class other than ELFCLASS32 is read with the 64-bit layouts.
    return detail::exportedSymbols<Elf64_Ehdr, Elf64_Shdr, Elf64_Sym, detail::bind64>(image);
}

inline const std::set<std::string>& zelbRoutineNames() {
    // Built once, on the first call, and then shared by every later call.
    static const std::set<std::string> names = {
        "fda", "ir_a_inicio", "ir_a_fin", "ir_a", "posicion_actual", "limpiar_pantalla",
        "posicionar_cursor", "color_texto", "color_fondo", "car", "valor_ascii", "nueva_linea",
        "obtener_caracter", "longitud", "aleatorio", "inicializar_aleatorio", "redondear",
    };
    return names;
}
