//! Compile-fail runner: every file under `tests/e2e/compile_fail/*.rs` is
//! compiled by rustc against the stand-in crates, and its diagnostics are
//! checked against the expectations written in the file.
//!
//! Conventions inside a case file:
//! - `//~ ERROR LINE:COL MESSAGE` anywhere in the file: rustc must report an
//!   error whose primary span starts at LINE:COL (1-based, in this file) and
//!   whose message is exactly MESSAGE. A span inside a macro of another crate
//!   (the `macro_rules!` wrappers of `pellorin`) counts at the invocation of
//!   that macro in this file, as rustc shows it.
//! - Every error that rustc reports with a span must be expected (warnings and
//!   span-less summaries such as "aborting due to ..." are ignored), so a case
//!   also catches errors that should not be there.
//! - `// crate-type: bin` on a line of its own compiles the file as a binary;
//!   the default is a library. The edition is 2021.
//! - The crates `pellorin`, `pellorin_test` and `pellorin_macro` are available
//!   as `--extern`s.
//!
//! All mismatches of all files are reported at once, each with rustc's full
//! output.

use std::collections::BTreeMap;
use std::ffi::OsString;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::Command;
use std::sync::atomic::{AtomicUsize, Ordering};
use std::sync::Mutex;

#[test]
fn compile_fail_cases() {
    let case_dir = Path::new(env!("CARGO_MANIFEST_DIR")).join("compile_fail");
    let mut cases: Vec<PathBuf> = fs::read_dir(&case_dir)
        .unwrap_or_else(|e| panic!("cannot read {}: {e}", case_dir.display()))
        .map(|entry| entry.unwrap().path())
        .filter(|path| path.extension().is_some_and(|e| e == "rs"))
        .collect();
    cases.sort();
    assert!(
        !cases.is_empty(),
        "no compile-fail cases in {}",
        case_dir.display()
    );

    let env = Toolchain::find();
    // One rustc per case, a few at a time; reports keep the order of the cases.
    let next = AtomicUsize::new(0);
    let reports: Mutex<Vec<(usize, String)>> = Mutex::new(Vec::new());
    let workers = std::thread::available_parallelism()
        .map_or(1, |n| n.get())
        .min(6);
    std::thread::scope(|scope| {
        for _ in 0..workers {
            scope.spawn(|| loop {
                let i = next.fetch_add(1, Ordering::Relaxed);
                let Some(case) = cases.get(i) else { break };
                if let Err(report) = run_case(&env, case) {
                    reports.lock().unwrap().push((i, report));
                }
            });
        }
    });
    let mut reports = reports.into_inner().unwrap();
    reports.sort();
    let failures: Vec<String> = reports.into_iter().map(|(_, report)| report).collect();
    if !failures.is_empty() {
        panic!(
            "{} of {} compile-fail cases failed:\n\n{}",
            failures.len(),
            cases.len(),
            failures.join("\n\n")
        );
    }
}

/// The rustc and the built crates that a case compiles against.
struct Toolchain {
    rustc: OsString,
    deps_dir: PathBuf,
    externs: Vec<(&'static str, PathBuf)>,
    out_dir: PathBuf,
}

impl Toolchain {
    fn find() -> Toolchain {
        // This test binary lives in target/<profile>/deps, beside the crates
        // it was built with.
        let exe = std::env::current_exe().expect("current_exe");
        let deps_dir = exe.parent().expect("deps dir").to_path_buf();
        let dylib = |name: &str| format!("{}{name}-", std::env::consts::DLL_PREFIX);
        let externs = vec![
            ("pellorin", newest(&deps_dir, "libpellorin-", ".rlib")),
            (
                "pellorin_test",
                newest(&deps_dir, "libpellorin_test-", ".rlib"),
            ),
            (
                "pellorin_macro",
                newest(
                    &deps_dir,
                    &dylib("pellorin_macro"),
                    std::env::consts::DLL_SUFFIX,
                ),
            ),
        ];
        let out_dir = Path::new(env!("CARGO_TARGET_TMPDIR")).join("compile_fail");
        fs::create_dir_all(&out_dir).expect("create output dir");
        Toolchain {
            rustc: rustc_path(),
            deps_dir,
            externs,
            out_dir,
        }
    }
}

/// The rustc that built this test: $RUSTC, else the one beside $CARGO,
/// else the one on PATH.
fn rustc_path() -> OsString {
    if let Some(rustc) = std::env::var_os("RUSTC") {
        return rustc;
    }
    if let Some(cargo) = std::env::var_os("CARGO") {
        let beside =
            Path::new(&cargo).with_file_name(format!("rustc{}", std::env::consts::EXE_SUFFIX));
        if beside.is_file() {
            return beside.into_os_string();
        }
    }
    OsString::from("rustc")
}

/// The most recently built artifact `PREFIX<hash>SUFFIX` in `dir`.
fn newest(dir: &Path, prefix: &str, suffix: &str) -> PathBuf {
    fs::read_dir(dir)
        .unwrap_or_else(|e| panic!("cannot read {}: {e}", dir.display()))
        .filter_map(|entry| entry.ok())
        .filter(|entry| {
            let name = entry.file_name();
            let name = name.to_string_lossy();
            name.starts_with(prefix) && name.ends_with(suffix)
        })
        .max_by_key(|entry| entry.metadata().and_then(|m| m.modified()).ok())
        .map(|entry| entry.path())
        .unwrap_or_else(|| {
            panic!(
                "no {prefix}*{suffix} in {}; build the e2e crate's dependencies first",
                dir.display()
            )
        })
}

#[derive(Debug, Clone, PartialEq, Eq, PartialOrd, Ord)]
struct Expected {
    line: u64,
    column: u64,
    message: String,
}

fn parse_expectations(source: &str) -> Result<(Vec<Expected>, &'static str), String> {
    let mut expected = Vec::new();
    let mut crate_type = "lib";
    for (number, line) in source.lines().enumerate() {
        let trimmed = line.trim();
        if trimmed == "// crate-type: bin" {
            crate_type = "bin";
        }
        let Some(at) = line.find("//~") else { continue };
        let rest = line[at + 3..].trim_start();
        let bad = || {
            format!(
                "line {}: expected `//~ ERROR LINE:COL MESSAGE`, found {line:?}",
                number + 1
            )
        };
        let rest = rest.strip_prefix("ERROR").ok_or_else(bad)?.trim_start();
        let (position, message) = rest.split_once(' ').ok_or_else(bad)?;
        let (l, c) = position.split_once(':').ok_or_else(bad)?;
        expected.push(Expected {
            line: l.parse().map_err(|_| bad())?,
            column: c.parse().map_err(|_| bad())?,
            message: message.trim().to_string(),
        });
    }
    Ok((expected, crate_type))
}

fn run_case(env: &Toolchain, case: &Path) -> Result<(), String> {
    let name = case.file_stem().unwrap().to_string_lossy().into_owned();
    let title = format!("== {} ==", case.display());
    let source = fs::read_to_string(case).map_err(|e| format!("{title}\ncannot read: {e}"))?;
    let (expected, crate_type) =
        parse_expectations(&source).map_err(|e| format!("{title}\n{e}"))?;
    if expected.is_empty() {
        return Err(format!("{title}\nno `//~ ERROR` expectation in the file"));
    }

    let mut command = Command::new(&env.rustc);
    command
        .args([
            "--edition",
            "2021",
            "--crate-type",
            crate_type,
            "--error-format=json",
            "--emit=metadata",
        ])
        .arg("--crate-name")
        .arg(format!("compile_fail_{}", name.replace('-', "_")))
        .arg("-o")
        .arg(env.out_dir.join(format!("{name}.rmeta")))
        .arg("-L")
        .arg(format!("dependency={}", env.deps_dir.display()));
    for (crate_name, path) in &env.externs {
        command
            .arg("--extern")
            .arg(format!("{crate_name}={}", path.display()));
    }
    command.arg(case);
    let output = command
        .output()
        .map_err(|e| format!("{title}\ncannot run {:?}: {e}", env.rustc))?;
    let stderr = String::from_utf8_lossy(&output.stderr);

    let mut rendered = String::new();
    let mut found: Vec<Expected> = Vec::new();
    let mut unparsed = Vec::new();
    for line in stderr.lines().filter(|l| !l.trim().is_empty()) {
        let Ok(diagnostic) = json::parse(line) else {
            unparsed.push(line.to_string());
            continue;
        };
        if let Some(text) = diagnostic.get("rendered").and_then(|r| r.as_str()) {
            rendered.push_str(text);
        }
        if diagnostic.get("level").and_then(|l| l.as_str()) != Some("error") {
            continue;
        }
        let message = diagnostic
            .get("message")
            .and_then(|m| m.as_str())
            .unwrap_or_default()
            .to_string();
        let spans = diagnostic
            .get("spans")
            .and_then(|s| s.as_array())
            .unwrap_or(&[]);
        let Some(primary) = spans
            .iter()
            .find(|s| s.get("is_primary").and_then(|p| p.as_bool()) == Some(true))
        else {
            continue;
        };
        // A span inside a macro of another crate counts where that macro was
        // invoked, as rustc's own rendering places it.
        let mut primary = primary;
        while primary
            .get("file_name")
            .and_then(|f| f.as_str())
            .map(Path::new)
            != Some(case)
        {
            match primary.get("expansion").and_then(|e| e.get("span")) {
                Some(call_site) => primary = call_site,
                None => break,
            }
        }
        let file = primary
            .get("file_name")
            .and_then(|f| f.as_str())
            .unwrap_or_default();
        let line = primary
            .get("line_start")
            .and_then(|n| n.as_u64())
            .unwrap_or(0);
        let column = primary
            .get("column_start")
            .and_then(|n| n.as_u64())
            .unwrap_or(0);
        if Path::new(file) == case {
            found.push(Expected {
                line,
                column,
                message,
            });
        } else {
            // An error placed outside the case file can never be expected.
            found.push(Expected {
                line: 0,
                column: 0,
                message: format!("{message} (at {file}:{line}:{column})"),
            });
        }
    }

    let mut problems = Vec::new();
    if output.status.success() {
        problems.push("rustc accepted the file".to_string());
    }
    // Compare as multisets, so that a duplicated error is a mismatch too.
    let mut wanted: BTreeMap<&Expected, i64> = BTreeMap::new();
    for e in &expected {
        *wanted.entry(e).or_default() += 1;
    }
    for f in &found {
        *wanted.entry(f).or_default() -= 1;
    }
    for (e, count) in wanted {
        if count > 0 {
            problems.push(format!("missing: {}:{} {}", e.line, e.column, e.message));
        } else if count < 0 {
            problems.push(format!("unexpected: {}:{} {}", e.line, e.column, e.message));
        }
    }
    if problems.is_empty() {
        return Ok(());
    }
    let mut report = format!(
        "{title}\n{}\n-- rustc output --\n{rendered}",
        problems.join("\n")
    );
    if !unparsed.is_empty() {
        report.push_str(&unparsed.join("\n"));
    }
    Err(report)
}

/// Just enough JSON to read rustc's diagnostics.
mod json {
    use std::collections::BTreeMap;

    #[derive(Debug)]
    pub enum Value {
        Null,
        Bool(bool),
        Number(f64),
        String(String),
        Array(Vec<Value>),
        Object(BTreeMap<String, Value>),
    }

    impl Value {
        pub fn get(&self, key: &str) -> Option<&Value> {
            match self {
                Value::Object(map) => map.get(key),
                _ => None,
            }
        }
        pub fn as_str(&self) -> Option<&str> {
            match self {
                Value::String(s) => Some(s),
                _ => None,
            }
        }
        pub fn as_bool(&self) -> Option<bool> {
            match self {
                Value::Bool(b) => Some(*b),
                _ => None,
            }
        }
        pub fn as_u64(&self) -> Option<u64> {
            match self {
                Value::Number(n) if *n >= 0.0 => Some(*n as u64),
                _ => None,
            }
        }
        pub fn as_array(&self) -> Option<&[Value]> {
            match self {
                Value::Array(items) => Some(items),
                _ => None,
            }
        }
    }

    pub fn parse(text: &str) -> Result<Value, String> {
        let mut parser = Parser {
            bytes: text.as_bytes(),
            pos: 0,
        };
        let value = parser.value()?;
        parser.skip_blank();
        if parser.pos != parser.bytes.len() {
            return Err(format!("trailing text at {}", parser.pos));
        }
        Ok(value)
    }

    enum Open {
        Array(Vec<Value>),
        Object(BTreeMap<String, Value>, String),
    }

    struct Parser<'a> {
        bytes: &'a [u8],
        pos: usize,
    }

    impl Parser<'_> {
        fn skip_blank(&mut self) {
            while self.pos < self.bytes.len() && self.bytes[self.pos].is_ascii_whitespace() {
                self.pos += 1;
            }
        }

        fn peek(&mut self) -> Result<u8, String> {
            self.skip_blank();
            self.bytes
                .get(self.pos)
                .copied()
                .ok_or_else(|| "unexpected end".to_string())
        }

        fn expect(&mut self, byte: u8) -> Result<(), String> {
            if self.peek()? == byte {
                self.pos += 1;
                Ok(())
            } else {
                Err(format!("expected {:?} at {}", byte as char, self.pos))
            }
        }

        /// One value; nesting is kept on an explicit stack.
        fn value(&mut self) -> Result<Value, String> {
            let mut stack: Vec<Open> = Vec::new();
            loop {
                let mut done = match self.peek()? {
                    b'[' => {
                        self.pos += 1;
                        if self.peek()? == b']' {
                            self.pos += 1;
                            Value::Array(Vec::new())
                        } else {
                            stack.push(Open::Array(Vec::new()));
                            continue;
                        }
                    }
                    b'{' => {
                        self.pos += 1;
                        if self.peek()? == b'}' {
                            self.pos += 1;
                            Value::Object(BTreeMap::new())
                        } else {
                            let key = self.string()?;
                            self.expect(b':')?;
                            stack.push(Open::Object(BTreeMap::new(), key));
                            continue;
                        }
                    }
                    _ => self.scalar()?,
                };
                // Hand the finished value to the enclosing containers.
                loop {
                    match stack.last_mut() {
                        None => return Ok(done),
                        Some(Open::Array(items)) => {
                            items.push(done);
                            if self.peek()? == b',' {
                                self.pos += 1;
                                break;
                            }
                            self.expect(b']')?;
                            let Some(Open::Array(items)) = stack.pop() else {
                                unreachable!()
                            };
                            done = Value::Array(items);
                        }
                        Some(Open::Object(map, key)) => {
                            map.insert(std::mem::take(key), done);
                            if self.peek()? == b',' {
                                self.pos += 1;
                                *key = self.string()?;
                                self.expect(b':')?;
                                break;
                            }
                            self.expect(b'}')?;
                            let Some(Open::Object(map, _)) = stack.pop() else {
                                unreachable!()
                            };
                            done = Value::Object(map);
                        }
                    }
                }
            }
        }

        fn scalar(&mut self) -> Result<Value, String> {
            let rest = &self.bytes[self.pos..];
            for (word, value) in [
                ("null", Value::Null),
                ("true", Value::Bool(true)),
                ("false", Value::Bool(false)),
            ] {
                if rest.starts_with(word.as_bytes()) {
                    self.pos += word.len();
                    return Ok(value);
                }
            }
            if rest.first() == Some(&b'"') {
                return self.string().map(Value::String);
            }
            let start = self.pos;
            while self.pos < self.bytes.len()
                && matches!(
                    self.bytes[self.pos],
                    b'-' | b'+' | b'.' | b'e' | b'E' | b'0'..=b'9'
                )
            {
                self.pos += 1;
            }
            std::str::from_utf8(&self.bytes[start..self.pos])
                .ok()
                .and_then(|s| s.parse().ok())
                .map(Value::Number)
                .ok_or_else(|| format!("bad value at {start}"))
        }

        fn string(&mut self) -> Result<String, String> {
            self.expect(b'"')?;
            let mut out = Vec::new();
            loop {
                let byte = *self.bytes.get(self.pos).ok_or("unterminated string")?;
                self.pos += 1;
                match byte {
                    b'"' => {
                        return String::from_utf8(out)
                            .map_err(|_| "string is not UTF-8".to_string())
                    }
                    b'\\' => {
                        let escape = *self.bytes.get(self.pos).ok_or("unterminated escape")?;
                        self.pos += 1;
                        match escape {
                            b'n' => out.push(b'\n'),
                            b't' => out.push(b'\t'),
                            b'r' => out.push(b'\r'),
                            b'b' => out.push(8),
                            b'f' => out.push(12),
                            b'u' => {
                                let mut code = self.hex4()?;
                                if (0xD800..0xDC00).contains(&code)
                                    && self.bytes[self.pos..].starts_with(b"\\u")
                                {
                                    self.pos += 2;
                                    let low = self.hex4()?;
                                    code = 0x10000
                                        + ((code - 0xD800) << 10)
                                        + (low.wrapping_sub(0xDC00) & 0x3FF);
                                }
                                let ch = char::from_u32(code).unwrap_or('\u{FFFD}');
                                out.extend_from_slice(ch.encode_utf8(&mut [0; 4]).as_bytes());
                            }
                            other => out.push(other),
                        }
                    }
                    other => out.push(other),
                }
            }
        }

        fn hex4(&mut self) -> Result<u32, String> {
            let digits = self
                .bytes
                .get(self.pos..self.pos + 4)
                .ok_or("short \\u escape")?;
            self.pos += 4;
            u32::from_str_radix(std::str::from_utf8(digits).map_err(|e| e.to_string())?, 16)
                .map_err(|e| e.to_string())
        }
    }
}
