// Two futures without a `,` between them: the error points at the second.
pub async fn two(a: std::future::Ready<u8>, b: std::future::Ready<u8>) {
    pellorin::join!(a b);
    //~ ERROR 3:23 expected `,`
}
