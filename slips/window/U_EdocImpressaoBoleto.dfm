inherited F_eDocImpressaoBoleto: TF_eDocImpressaoBoleto
  Width = 420
  Height = 120
  Caption = 'Detalhe Nota Faturada'
  inherited Panel_ToolBar: TPanel
    Width = 420
    inherited Panel_TopToolBar: TPanel
      Width = 420
      inherited ToolBar1: TToolBar
        Width = 420
        inherited B_OK: TSpeedButton
          Visible = False
        end
        inherited B_Cancela: TSpeedButton
          Visible = False
        end
        object B_ImpressaoLaser: TSpeedButton
          Width = 60
          Caption = '&Impressão'
          Visible = False
        end
        object b_Sair: TSpeedButton
          Width = 60
          Caption = '&Sair'
        end
      end
    end
  end
  object Q_Impressao_Boleto_Laser: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Impressao_Boleto_Avulsa_Laser: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Parametros: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ParametrosFinanceiro: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ParametrosCobranca: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_DadosCedente: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Observacao_Banco: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_AgenciaBoleto: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Duplicata: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_Duplicata: TDataSource
    DataSet = Q_Duplicata
  end
  object ppRpDuplicata: TQuickRep
    DataSet = Q_Duplicata
    ReportTitle = 'Duplicata'
    Page.LeftMargin = 6.35
    Page.RightMargin = 6.35
    Page.TopMargin = 6.35
    Page.BottomMargin = 6.35
    object ppGrupoDuplicata: TQRGroup
      BandType = rbGroupHeader
      Height = 0
      Expression = 'SEQUENCIAL_TITULO_RECEBER'
      ForceNewPage = True
    end
    object ppDetailBandDuplicata: TQRBand
      BandType = rbDetail
      Height = 1060
      object ppVia1: TQRLabel
        Left = 640
        Top = 0
        Width = 100
        Height = 16
        Caption = '1ª Via'
        Font.Style = [fsBold]
        Alignment = taRightJustify
      end
      object ppLogo1: TQRImage
        Left = 0
        Top = 0
        Width = 110
        Height = 60
      end
      object ppEmpresa1: TQRDBText
        Left = 120
        Top = 0
        Width = 500
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'EMPRESA'
        Font.Style = [fsBold]
      end
      object ppEnderecoEmpresa1: TQRDBText
        Left = 120
        Top = 18
        Width = 500
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'ENDERECO_EMPRESA'
      end
      object ppBairroEmpresa1: TQRDBText
        Left = 120
        Top = 34
        Width = 500
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'BAIRRO_EMPRESA'
      end
      object ppCidadeEmpresa1: TQRDBText
        Left = 120
        Top = 50
        Width = 500
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'CIDADE_FONE_EMPRESA'
      end
      object ppCnpjEmpresa1: TQRDBText
        Left = 120
        Top = 66
        Width = 500
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'CNPJ_INSC_EMPRESA'
      end
      object ppLblEmissao1: TQRLabel
        Left = 540
        Top = 30
        Width = 110
        Height = 16
        Caption = 'DATA DE EMISSÃO:'
        Font.Style = [fsBold]
      end
      object ppEmissao1: TQRDBText
        Left = 650
        Top = 30
        Width = 90
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'DATA_EMISSAO'
        Mask = 'dd/mm/yyyy'
      end
      object ppQuadro1: TQRShape
        Left = 0
        Top = 90
        Width = 746
        Height = 70
        Shape = qrsRectangle
      end
      object ppLblFatura1: TQRLabel
        Left = 4
        Top = 94
        Width = 180
        Height = 16
        Caption = 'F A T U R A'
        Font.Style = [fsBold]
        Alignment = taCenter
      end
      object ppLblNumeroFatura1: TQRLabel
        Left = 4
        Top = 112
        Width = 80
        Height = 16
        Caption = 'Número'
      end
      object ppNumeroFatura1: TQRDBText
        Left = 4
        Top = 130
        Width = 80
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'NUMERO_FATURA'
      end
      object ppLblValorFatura1: TQRLabel
        Left = 90
        Top = 112
        Width = 94
        Height = 16
        Caption = 'Valor R$'
      end
      object ppValorFatura1: TQRDBText
        Left = 90
        Top = 130
        Width = 94
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'VALOR_FATURA'
        Mask = '#,0.00;-#,0.00'
        Alignment = taRightJustify
      end
      object ppLblDuplicata1: TQRLabel
        Left = 190
        Top = 94
        Width = 200
        Height = 16
        Caption = 'D U P L I C A T A'
        Font.Style = [fsBold]
        Alignment = taCenter
      end
      object ppLblValorDuplicata1: TQRLabel
        Left = 190
        Top = 112
        Width = 100
        Height = 16
        Caption = 'Valor R$'
      end
      object ppValorDuplicata1: TQRDBText
        Left = 190
        Top = 130
        Width = 100
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'VALOR_DUPLICATA'
        Mask = '#,0.00;-#,0.00'
        Alignment = taRightJustify
      end
      object ppLblOrdem1: TQRLabel
        Left = 296
        Top = 112
        Width = 94
        Height = 16
        Caption = 'N° Ordem'
      end
      object ppOrdem1: TQRDBText
        Left = 296
        Top = 130
        Width = 94
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'NUMERO_DUPLICATA'
      end
      object ppLblVencimento1: TQRLabel
        Left = 396
        Top = 94
        Width = 100
        Height = 16
        Caption = 'VENCIMENTO'
        Font.Style = [fsBold]
        Alignment = taCenter
      end
      object ppVencimento1: TQRDBText
        Left = 396
        Top = 130
        Width = 100
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'DATA_VENCIMENTO'
        Mask = 'dd/mm/yyyy'
        Alignment = taCenter
      end
      object ppLblInstituicao1: TQRLabel
        Left = 502
        Top = 94
        Width = 240
        Height = 16
        Caption = 'Para uso da Instituição Financeira'
        Font.Style = [fsBold]
        Alignment = taCenter
      end
      object ppLblDesconto1: TQRLabel
        Left = 0
        Top = 170
        Width = 80
        Height = 16
        Caption = 'Desconto de'
      end
      object ppDesconto1: TQRDBText
        Left = 80
        Top = 170
        Width = 80
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'DESCONTO'
        Mask = '#,0.00;-#,0.00'
        Alignment = taRightJustify
      end
      object ppLblAte1: TQRLabel
        Left = 166
        Top = 170
        Width = 30
        Height = 16
        Caption = 'até'
      end
      object ppDataDesconto1: TQRDBText
        Left = 196
        Top = 170
        Width = 90
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'DATA_DESCONTO'
        Mask = 'dd/mm/yyyy'
      end
      object ppQuadroSacado1: TQRShape
        Left = 0
        Top = 192
        Width = 746
        Height = 150
        Shape = qrsRectangle
      end
      object ppLblSacado0_1: TQRLabel
        Left = 4
        Top = 196
        Width = 110
        Height = 16
        Caption = 'Nome Sacado:'
        Font.Style = [fsBold]
      end
      object ppSacado0_1: TQRDBText
        Left = 116
        Top = 196
        Width = 620
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'SACADO'
      end
      object ppLblSacado1_1: TQRLabel
        Left = 4
        Top = 214
        Width = 110
        Height = 16
        Caption = 'Endereço:'
        Font.Style = [fsBold]
      end
      object ppSacado1_1: TQRDBText
        Left = 116
        Top = 214
        Width = 620
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'ENDERECO'
      end
      object ppLblSacado2_1: TQRLabel
        Left = 4
        Top = 232
        Width = 110
        Height = 16
        Caption = 'Município:'
        Font.Style = [fsBold]
      end
      object ppSacado2_1: TQRDBText
        Left = 116
        Top = 232
        Width = 620
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'CIDADE'
      end
      object ppLblSacado3_1: TQRLabel
        Left = 4
        Top = 250
        Width = 110
        Height = 16
        Caption = 'Estado:'
        Font.Style = [fsBold]
      end
      object ppSacado3_1: TQRDBText
        Left = 116
        Top = 250
        Width = 620
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'UF'
      end
      object ppLblSacado4_1: TQRLabel
        Left = 4
        Top = 268
        Width = 110
        Height = 16
        Caption = 'Cep:'
        Font.Style = [fsBold]
      end
      object ppSacado4_1: TQRDBText
        Left = 116
        Top = 268
        Width = 620
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'CEP'
      end
      object ppLblSacado5_1: TQRLabel
        Left = 4
        Top = 286
        Width = 110
        Height = 16
        Caption = 'Praça Pagto.:'
        Font.Style = [fsBold]
      end
      object ppSacado5_1: TQRDBText
        Left = 116
        Top = 286
        Width = 620
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'CIDADE'
      end
      object ppLblSacado6_1: TQRLabel
        Left = 4
        Top = 304
        Width = 110
        Height = 16
        Caption = 'Insc. CNPJ N°:'
        Font.Style = [fsBold]
      end
      object ppSacado6_1: TQRDBText
        Left = 116
        Top = 304
        Width = 620
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'CNPJ'
      end
      object ppLblSacado7_1: TQRLabel
        Left = 4
        Top = 322
        Width = 110
        Height = 16
        Caption = 'Inscr. Est. N°:'
        Font.Style = [fsBold]
      end
      object ppSacado7_1: TQRDBText
        Left = 116
        Top = 322
        Width = 620
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'INSCRICAO_ESTADUAL'
      end
      object ppLblValorPor1: TQRLabel
        Left = 4
        Top = 350
        Width = 80
        Height = 16
        Caption = 'VALOR POR'
        Font.Style = [fsBold]
      end
      object ppLblExtenso1: TQRLabel
        Left = 4
        Top = 366
        Width = 80
        Height = 16
        Caption = 'EXTENSO'
        Font.Style = [fsBold]
      end
      object ppExtenso1: TQRDBText
        Left = 90
        Top = 358
        Width = 650
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'VALOR_EXTENSO'
      end
      object ppMensagem1: TQRDBText
        Left = 0
        Top = 392
        Width = 746
        Height = 32
        DataSet = Q_Duplicata
        DataField = 'MENSAGEM'
      end
      object ppLblAceite1: TQRLabel
        Left = 0
        Top = 440
        Width = 220
        Height = 16
        Caption = 'Em ______/_______/_______'
      end
      object ppLblDataAceite1: TQRLabel
        Left = 0
        Top = 458
        Width = 220
        Height = 16
        Caption = 'Data do Aceite'
        Alignment = taCenter
      end
      object ppLblAssinaturaSacado1: TQRLabel
        Left = 250
        Top = 458
        Width = 220
        Height = 16
        Caption = 'Assinatura do Sacado'
        Alignment = taCenter
      end
      object ppEmpresaAssina1: TQRDBText
        Left = 500
        Top = 440
        Width = 240
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'EMPRESA'
        Alignment = taCenter
      end
      object ppLblAssinaturaEmitente1: TQRLabel
        Left = 500
        Top = 458
        Width = 240
        Height = 16
        Caption = 'Assinatura do emitente'
        Alignment = taCenter
      end
      object ppVia2: TQRLabel
        Left = 640
        Top = 540
        Width = 100
        Height = 16
        Caption = '2ª Via'
        Font.Style = [fsBold]
        Alignment = taRightJustify
      end
      object ppLogo2: TQRImage
        Left = 0
        Top = 540
        Width = 110
        Height = 60
      end
      object ppEmpresa2: TQRDBText
        Left = 120
        Top = 540
        Width = 500
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'EMPRESA'
        Font.Style = [fsBold]
      end
      object ppEnderecoEmpresa2: TQRDBText
        Left = 120
        Top = 558
        Width = 500
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'ENDERECO_EMPRESA'
      end
      object ppBairroEmpresa2: TQRDBText
        Left = 120
        Top = 574
        Width = 500
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'BAIRRO_EMPRESA'
      end
      object ppCidadeEmpresa2: TQRDBText
        Left = 120
        Top = 590
        Width = 500
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'CIDADE_FONE_EMPRESA'
      end
      object ppCnpjEmpresa2: TQRDBText
        Left = 120
        Top = 606
        Width = 500
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'CNPJ_INSC_EMPRESA'
      end
      object ppLblEmissao2: TQRLabel
        Left = 540
        Top = 570
        Width = 110
        Height = 16
        Caption = 'DATA DE EMISSÃO:'
        Font.Style = [fsBold]
      end
      object ppEmissao2: TQRDBText
        Left = 650
        Top = 570
        Width = 90
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'DATA_EMISSAO'
        Mask = 'dd/mm/yyyy'
      end
      object ppQuadro2: TQRShape
        Left = 0
        Top = 630
        Width = 746
        Height = 70
        Shape = qrsRectangle
      end
      object ppLblFatura2: TQRLabel
        Left = 4
        Top = 634
        Width = 180
        Height = 16
        Caption = 'F A T U R A'
        Font.Style = [fsBold]
        Alignment = taCenter
      end
      object ppLblNumeroFatura2: TQRLabel
        Left = 4
        Top = 652
        Width = 80
        Height = 16
        Caption = 'Número'
      end
      object ppNumeroFatura2: TQRDBText
        Left = 4
        Top = 670
        Width = 80
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'NUMERO_FATURA'
      end
      object ppLblValorFatura2: TQRLabel
        Left = 90
        Top = 652
        Width = 94
        Height = 16
        Caption = 'Valor R$'
      end
      object ppValorFatura2: TQRDBText
        Left = 90
        Top = 670
        Width = 94
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'VALOR_FATURA'
        Mask = '#,0.00;-#,0.00'
        Alignment = taRightJustify
      end
      object ppLblDuplicata2: TQRLabel
        Left = 190
        Top = 634
        Width = 200
        Height = 16
        Caption = 'D U P L I C A T A'
        Font.Style = [fsBold]
        Alignment = taCenter
      end
      object ppLblValorDuplicata2: TQRLabel
        Left = 190
        Top = 652
        Width = 100
        Height = 16
        Caption = 'Valor R$'
      end
      object ppValorDuplicata2: TQRDBText
        Left = 190
        Top = 670
        Width = 100
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'VALOR_DUPLICATA'
        Mask = '#,0.00;-#,0.00'
        Alignment = taRightJustify
      end
      object ppLblOrdem2: TQRLabel
        Left = 296
        Top = 652
        Width = 94
        Height = 16
        Caption = 'N° Ordem'
      end
      object ppOrdem2: TQRDBText
        Left = 296
        Top = 670
        Width = 94
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'NUMERO_DUPLICATA'
      end
      object ppLblVencimento2: TQRLabel
        Left = 396
        Top = 634
        Width = 100
        Height = 16
        Caption = 'VENCIMENTO'
        Font.Style = [fsBold]
        Alignment = taCenter
      end
      object ppVencimento2: TQRDBText
        Left = 396
        Top = 670
        Width = 100
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'DATA_VENCIMENTO'
        Mask = 'dd/mm/yyyy'
        Alignment = taCenter
      end
      object ppLblInstituicao2: TQRLabel
        Left = 502
        Top = 634
        Width = 240
        Height = 16
        Caption = 'Para uso da Instituição Financeira'
        Font.Style = [fsBold]
        Alignment = taCenter
      end
      object ppLblDesconto2: TQRLabel
        Left = 0
        Top = 710
        Width = 80
        Height = 16
        Caption = 'Desconto de'
      end
      object ppDesconto2: TQRDBText
        Left = 80
        Top = 710
        Width = 80
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'DESCONTO'
        Mask = '#,0.00;-#,0.00'
        Alignment = taRightJustify
      end
      object ppLblAte2: TQRLabel
        Left = 166
        Top = 710
        Width = 30
        Height = 16
        Caption = 'até'
      end
      object ppDataDesconto2: TQRDBText
        Left = 196
        Top = 710
        Width = 90
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'DATA_DESCONTO'
        Mask = 'dd/mm/yyyy'
      end
      object ppQuadroSacado2: TQRShape
        Left = 0
        Top = 732
        Width = 746
        Height = 150
        Shape = qrsRectangle
      end
      object ppLblSacado0_2: TQRLabel
        Left = 4
        Top = 736
        Width = 110
        Height = 16
        Caption = 'Nome Sacado:'
        Font.Style = [fsBold]
      end
      object ppSacado0_2: TQRDBText
        Left = 116
        Top = 736
        Width = 620
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'SACADO'
      end
      object ppLblSacado1_2: TQRLabel
        Left = 4
        Top = 754
        Width = 110
        Height = 16
        Caption = 'Endereço:'
        Font.Style = [fsBold]
      end
      object ppSacado1_2: TQRDBText
        Left = 116
        Top = 754
        Width = 620
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'ENDERECO'
      end
      object ppLblSacado2_2: TQRLabel
        Left = 4
        Top = 772
        Width = 110
        Height = 16
        Caption = 'Município:'
        Font.Style = [fsBold]
      end
      object ppSacado2_2: TQRDBText
        Left = 116
        Top = 772
        Width = 620
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'CIDADE'
      end
      object ppLblSacado3_2: TQRLabel
        Left = 4
        Top = 790
        Width = 110
        Height = 16
        Caption = 'Estado:'
        Font.Style = [fsBold]
      end
      object ppSacado3_2: TQRDBText
        Left = 116
        Top = 790
        Width = 620
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'UF'
      end
      object ppLblSacado4_2: TQRLabel
        Left = 4
        Top = 808
        Width = 110
        Height = 16
        Caption = 'Cep:'
        Font.Style = [fsBold]
      end
      object ppSacado4_2: TQRDBText
        Left = 116
        Top = 808
        Width = 620
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'CEP'
      end
      object ppLblSacado5_2: TQRLabel
        Left = 4
        Top = 826
        Width = 110
        Height = 16
        Caption = 'Praça Pagto.:'
        Font.Style = [fsBold]
      end
      object ppSacado5_2: TQRDBText
        Left = 116
        Top = 826
        Width = 620
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'CIDADE'
      end
      object ppLblSacado6_2: TQRLabel
        Left = 4
        Top = 844
        Width = 110
        Height = 16
        Caption = 'Insc. CNPJ N°:'
        Font.Style = [fsBold]
      end
      object ppSacado6_2: TQRDBText
        Left = 116
        Top = 844
        Width = 620
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'CNPJ'
      end
      object ppLblSacado7_2: TQRLabel
        Left = 4
        Top = 862
        Width = 110
        Height = 16
        Caption = 'Inscr. Est. N°:'
        Font.Style = [fsBold]
      end
      object ppSacado7_2: TQRDBText
        Left = 116
        Top = 862
        Width = 620
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'INSCRICAO_ESTADUAL'
      end
      object ppLblValorPor2: TQRLabel
        Left = 4
        Top = 890
        Width = 80
        Height = 16
        Caption = 'VALOR POR'
        Font.Style = [fsBold]
      end
      object ppLblExtenso2: TQRLabel
        Left = 4
        Top = 906
        Width = 80
        Height = 16
        Caption = 'EXTENSO'
        Font.Style = [fsBold]
      end
      object ppExtenso2: TQRDBText
        Left = 90
        Top = 898
        Width = 650
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'VALOR_EXTENSO'
      end
      object ppMensagem2: TQRDBText
        Left = 0
        Top = 932
        Width = 746
        Height = 32
        DataSet = Q_Duplicata
        DataField = 'MENSAGEM'
      end
      object ppLblAceite2: TQRLabel
        Left = 0
        Top = 980
        Width = 220
        Height = 16
        Caption = 'Em ______/_______/_______'
      end
      object ppLblDataAceite2: TQRLabel
        Left = 0
        Top = 998
        Width = 220
        Height = 16
        Caption = 'Data do Aceite'
        Alignment = taCenter
      end
      object ppLblAssinaturaSacado2: TQRLabel
        Left = 250
        Top = 998
        Width = 220
        Height = 16
        Caption = 'Assinatura do Sacado'
        Alignment = taCenter
      end
      object ppEmpresaAssina2: TQRDBText
        Left = 500
        Top = 980
        Width = 240
        Height = 16
        DataSet = Q_Duplicata
        DataField = 'EMPRESA'
        Alignment = taCenter
      end
      object ppLblAssinaturaEmitente2: TQRLabel
        Left = 500
        Top = 998
        Width = 240
        Height = 16
        Caption = 'Assinatura do emitente'
        Alignment = taCenter
      end
    end
  end
  object qryDadosEmail: TQuery
    DatabaseName = 'Data_Base'
  end
  object qryEntidade: TQuery
    DatabaseName = 'Data_Base'
  end
end
