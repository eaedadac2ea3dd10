// File, path and environment helpers.
#ifndef MSYSTM_H
#define MSYSTM_H

// Size of the path buffers of this module: paths must be shorter, and the
// buffers these functions fill must hold this many bytes.
#define SYS_PATH_MAX 8192

// Paths and files.
void sys_full_name(char* dst, const char* src);
int pathncmp(const char* a, const char* b, int n);
void extract_nom_dir(const char* path, char* dir, char* name);
void extract_ext(const char* path, char* ext, char* base);
void get_abs_dir_name(char* dst, const char* src);
void nom_phys(const char* path, char* out);
int test_fic(const char* path);
int test_fic_exe(const char* path);
int test_rep(const char* path);

// Environment and names.
void get_logical(const char* name, const char* def, char* dst);
const char* load_extension(int kind);
const char* get_velkadir();
void export_valeur(const char* name, const char* value);

// Temporary names. Each call creates the file (empty, private to the user)
// under a fresh unique name, so the name cannot be taken by someone else;
// the caller removes it. dst becomes empty when no file could be created.
void gettmp(char* dst);                                    // "vkXXXXXX"
void creer_nom_fichier_tmp(char* dst, const char* suffix); // "XXXXXX" + suffix

int get_random();

#endif
