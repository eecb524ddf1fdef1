"""A mail server for one conversation: mail_server.py FOLDER tls|plain [STALL]

It makes itself a certificate, FOLDER/server.pem, and prints its port. Then it prints a line for each login and
each mail that reaches it, and ends when its caller hangs up. Only the password "secret" logs in. Given a STALL,
it never gives one answer, nor any after it: "greeting", "tls" (the first after STARTTLS), "auth", "data" (to
DATA), "mail" (to the end of a mail that it has taken whole) or "quit".
"""
import asyncio
import email
import email.policy
import logging
import ssl
import subprocess
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult

PATIENCE_SECONDS = 30
STALL = sys.argv[3] if len(sys.argv) > 3 else None


async def answer(step):
    if step == STALL:
        await asyncio.Event().wait()


def make_tls(folder):
    certificate, key = f"{folder}/server.pem", f"{folder}/server.key"
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
         "-subj", "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1", "-out", certificate, "-keyout", key],
        check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return context


def authenticate(_server, _session, _envelope, _mechanism, login):
    print("login", login.login.decode(), login.password.decode())
    return AuthResult(success=login.password == b"secret", handled=False)


class Handler:
    async def handle_DATA(self, _server, _session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        print("mail", envelope.mail_from, *envelope.rcpt_tos, mail["Subject"], repr(mail.get_body().get_content()))
        await answer("mail")
        return "250 OK"


async def serve(folder, mode):
    tls = make_tls(folder)
    hung_up = asyncio.Event()

    class Conversation(SMTP):
        def connection_lost(self, error):
            hung_up.set()
            super().connection_lost(error)

        # A stalled conversation closes nothing itself.
        def eof_received(self):
            hung_up.set()
            return super().eof_received()

        async def _handle_client(self):
            await answer("greeting")
            await super()._handle_client()

        async def smtp_EHLO(self, hostname):
            if self._tls_protocol:
                await answer("tls")
            await super().smtp_EHLO(hostname)

        async def smtp_AUTH(self, arg):
            await answer("auth")
            await super().smtp_AUTH(arg)

        async def smtp_DATA(self, arg):
            await answer("data")
            await super().smtp_DATA(arg)

        async def smtp_QUIT(self, arg):
            await answer("quit")
            await super().smtp_QUIT(arg)

        async def smtp_STARTTLS(self, arg):
            try:
                await super().smtp_STARTTLS(arg)
            except Exception:
                hung_up.set()

    # It would take a login and a mail in the clear: refusing that is the client's job.
    server = await asyncio.get_running_loop().create_server(
        lambda: Conversation(Handler(), hostname="test", tls_context=tls if mode == "tls" else None,
                             authenticator=authenticate, auth_require_tls=False),
        "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await asyncio.wait_for(hung_up.wait(), PATIENCE_SECONDS)


sys.stdout.reconfigure(encoding="utf-8")
logging.disable()
warnings.simplefilter("ignore")
asyncio.run(serve(*sys.argv[1:3]))
