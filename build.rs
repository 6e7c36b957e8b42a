// Builds the C++ core for Cargo users: every `.cpp` under src/ (the same list
// that CMake globs), compiled in parallel and archived into one static library.

use std::env;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::Command;
use std::sync::atomic::{AtomicUsize, Ordering};
use std::sync::Mutex;
use std::thread;

const CXX_FLAGS: &[&str] = &["-std=c++20", "-O2", "-fPIC"];

fn main() {
    let manifest_dir =
        PathBuf::from(env::var_os("CARGO_MANIFEST_DIR").expect("CARGO_MANIFEST_DIR"));
    let out_dir = PathBuf::from(env::var_os("OUT_DIR").expect("OUT_DIR"));
    let src_dir = manifest_dir.join("src");

    println!("cargo:rerun-if-changed=build.rs");
    println!("cargo:rerun-if-env-changed=CXX");

    let mut sources = Vec::new();
    let mut watched = Vec::new();
    collect_cpp(&src_dir, &mut sources, &mut watched);
    sources.sort();
    // The C++ folders are watched whole so that a new file triggers a rebuild;
    // src/ itself is not, so editing the Rust side does not recompile C++.
    for path in &watched {
        println!("cargo:rerun-if-changed={}", path.display());
    }
    if sources.is_empty() {
        panic!("no C++ sources found under {}", src_dir.display());
    }

    let cxx = env::var("CXX")
        .ok()
        .filter(|s| !s.trim().is_empty())
        .unwrap_or_else(|| "c++".to_string());
    let include = format!("-I{}", src_dir.display());
    let objects: Vec<PathBuf> = sources
        .iter()
        .map(|s| object_path(&out_dir, &src_dir, s))
        .collect();

    // Cargo's own job count (`-j`) is a limit too.
    let cpus = thread::available_parallelism()
        .map(|n| n.get())
        .unwrap_or(1);
    let cargo_jobs = env::var("NUM_JOBS")
        .ok()
        .and_then(|n| n.parse().ok())
        .unwrap_or(cpus);
    let jobs = cpus.min(cargo_jobs).min(sources.len()).max(1);
    let next = AtomicUsize::new(0);
    let failures: Mutex<Vec<String>> = Mutex::new(Vec::new());
    thread::scope(|scope| {
        for _ in 0..jobs {
            scope.spawn(|| loop {
                let i = next.fetch_add(1, Ordering::Relaxed);
                if i >= sources.len() {
                    break;
                }
                if let Err(message) = compile(&cxx, &include, &sources[i], &objects[i]) {
                    failures.lock().unwrap().push(message);
                }
            });
        }
    });
    let failures = failures.into_inner().unwrap();
    if !failures.is_empty() {
        panic!("C++ core failed to compile:\n{}", failures.join("\n"));
    }

    let archive = out_dir.join("libpellorin_core.a");
    let _ = fs::remove_file(&archive);
    let output = Command::new("ar")
        .arg("crs")
        .arg(&archive)
        .args(&objects)
        .output()
        .unwrap_or_else(|e| panic!("cannot run `ar`: {e}"));
    if !output.status.success() {
        panic!(
            "`ar crs` failed:\n{}{}",
            String::from_utf8_lossy(&output.stdout),
            String::from_utf8_lossy(&output.stderr)
        );
    }

    println!("cargo:rustc-link-search=native={}", out_dir.display());
    println!("cargo:rustc-link-lib=static=pellorin_core");
    println!("cargo:rustc-link-lib=dylib=stdc++");
}

/// Lists `.cpp` files below `dir` and the C++ folders to watch, without
/// recursion (an explicit work list), so the walk order does not matter.
fn collect_cpp(src_dir: &Path, sources: &mut Vec<PathBuf>, watched: &mut Vec<PathBuf>) {
    let mut pending = vec![src_dir.to_path_buf()];
    while let Some(dir) = pending.pop() {
        let entries =
            fs::read_dir(&dir).unwrap_or_else(|e| panic!("cannot read {}: {e}", dir.display()));
        for entry in entries {
            let path = entry
                .unwrap_or_else(|e| panic!("cannot read {}: {e}", dir.display()))
                .path();
            if path.is_dir() {
                if dir == src_dir {
                    watched.push(path.clone());
                }
                pending.push(path);
            } else if path.extension().is_some_and(|e| e == "cpp") {
                if dir == src_dir {
                    watched.push(path.clone());
                }
                sources.push(path);
            } else if dir == src_dir && path.extension().is_some_and(|e| e == "h") {
                watched.push(path);
            }
        }
    }
}

/// One object per source, named after its path below src/ so that two
/// sources with the same file name in different folders do not collide.
fn object_path(out_dir: &Path, src_dir: &Path, source: &Path) -> PathBuf {
    let relative = source.strip_prefix(src_dir).unwrap_or(source);
    let name: String = relative
        .to_string_lossy()
        .chars()
        .map(|c| if c == '/' || c == '\\' { '-' } else { c })
        .collect();
    out_dir.join(format!("{name}.o"))
}

fn compile(cxx: &str, include: &str, source: &Path, object: &Path) -> Result<(), String> {
    let output = Command::new(cxx)
        .args(CXX_FLAGS)
        .arg(include)
        .arg("-c")
        .arg(source)
        .arg("-o")
        .arg(object)
        .output()
        .map_err(|e| format!("cannot run `{cxx}` (set CXX to a C++20 compiler): {e}"))?;
    if output.status.success() {
        Ok(())
    } else {
        Err(format!(
            "{cxx} failed on {}:\n{}{}",
            source.display(),
            String::from_utf8_lossy(&output.stdout),
            String::from_utf8_lossy(&output.stderr)
        ))
    }
}
